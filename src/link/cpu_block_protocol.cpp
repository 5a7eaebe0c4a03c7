#include "link/cpu_block_protocol.h"

#include "link/link_texts.h"
#include "link/protocol_codec.h"
#include "link/wire_trace.h"

#include <algorithm>

namespace skarvion {

namespace {

constexpr std::uint32_t ProbeSettleMs = ExchangeWait::ProbeSettle;
constexpr std::uint32_t ProbeListenMs = ExchangeWait::ProbeListen;
constexpr std::uint32_t CommandByteGapMs = ExchangeWait::CommandByteGap;
constexpr std::uint32_t ReadListenMs = ExchangeWait::ReadListen;
constexpr std::uint32_t ReadBarFullMs = ExchangeWait::ReadBarFull;
constexpr std::uint32_t DumpAnswerMs = ExchangeWait::DumpAnswer;
constexpr std::uint32_t WriteDumpAnswerMs = ExchangeWait::WriteDumpAnswer;
constexpr std::uint32_t FrameSettleMs = ExchangeWait::FrameSettle;
constexpr std::uint32_t OkPeriodMs = ExchangeWait::OkPeriod;
constexpr int OkPeriods = ExchangeWait::OkPeriods;
constexpr std::uint32_t EchoListenMs = ExchangeWait::EchoListen;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

TransferResult failedAt(std::string_view key, std::optional<MessageKind> message,
                        bool fillsStepBar) {
    return {TransferOutcome::Failure, {key, message, fillsStepBar, {}}};
}

// The failures of the exchange, each with the message that tells it and
// whether the step bar is then shown full.
TransferResult noLink() {
    return failedAt(LinkKey::DeviceNoLink, MessageKind::Information, true);
}
TransferResult settingsError() {
    return failedAt(LinkKey::DeviceSettingsError, MessageKind::Error, true);
}
TransferResult noData() {
    return failedAt(LinkKey::ReadError, MessageKind::Information, false);
}
TransferResult otherVersionOnRead() {
    return failedAt(LinkKey::DumpVersionError, MessageKind::Information, false);
}
TransferResult otherVersionOnWrite() {
    return failedAt(LinkKey::DumpVersionError, MessageKind::Error, true);
}
TransferResult echoMismatch() {
    return failedAt(LinkKey::WriteError, MessageKind::Error, true);
}
// The device never confirmed the commit: the data check itself failed, and
// only the closing message says so.
TransferResult notConfirmed() {
    return failedAt(LinkKey::DataCheck, std::nullopt, false);
}
TransferResult deviceGoneOnRead() {
    return failedAt(LinkKey::DeviceGone, MessageKind::Information, false);
}
TransferResult deviceGoneOnWrite() {
    return failedAt(LinkKey::DeviceGone, MessageKind::Error, true);
}
TransferResult floodedOnRead() {
    return failedAt(LinkKey::DeviceFlood, MessageKind::Information, false);
}
TransferResult floodedOnWrite() {
    return failedAt(LinkKey::DeviceFlood, MessageKind::Error, true);
}

// The line went away: the device was unplugged or hung up.
TransferResult deviceLost() {
    return failedAt(LinkKey::DeviceLost, MessageKind::Error, true);
}
// The device answered the commit with an error: it did not take the work code.
TransferResult codeRefused() {
    return failedAt(LinkKey::CodeRefused, MessageKind::Error, true);
}

// The shares of the overall bar, by the usual length of each step: a read is
// a probe (0.55 s) and the data (3.2 s); a write is three probes, the frame
// with its echo (about 4.3 s) and the device's confirmation (about 1 s).
constexpr int Overall = CpuBlockProtocol::Range;
constexpr int ReadProbeEnd = Overall * 15 / 100;
constexpr int WriteProbeEnds[] = {Overall * 9 / 100, Overall * 18 / 100, Overall * 27 / 100};
constexpr int WriteDataEnd = Overall * 84 / 100;

std::string printableCommand(std::string_view command) {
    std::string text;
    for (char c : command) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            text += "<CR>";
        else if (byte >= 0x20 && byte < 0x7F)
            text += c;
        else
            text += "<" + std::to_string(byte) + ">";
    }
    return text;
}

} // namespace

CpuBlockProtocol::CpuBlockProtocol(ByteSender& sender, CaptureBuffer& capture,
                                   LinkEnvironment& environment)
    : sender_(sender), capture_(capture), env_(environment) {}

// Whether the exchange must stop: the line went away, or the user cancelled
// while that was allowed and no command was half sent. Once stopped it stays so.
bool CpuBlockProtocol::interrupted() {
    if (interruption_ != Interruption::None) return true;
    if (capture_.lineLost()) {
        interruption_ = Interruption::LineLost;
    } else if (cancellable_ && !sendingCommand_ && env_.control &&
               env_.control->cancelRequested()) {
        interruption_ = Interruption::Cancelled;
    }
    if (interruption_ != Interruption::None && env_.trace)
        env_.trace->note(interruption_ == Interruption::Cancelled ? "cancelled by the user"
                                                                  : "the line went away");
    return interruption_ != Interruption::None;
}

TransferResult CpuBlockProtocol::interruptedResult() const {
    switch (interruption_) {
    case Interruption::Cancelled:
        return {TransferOutcome::Cancelled, {}};
    case Interruption::Refused:
        return codeRefused();
    case Interruption::LineLost:
    case Interruption::None:
        break;
    }
    return deviceLost();
}

void CpuBlockProtocol::setCancellable(bool cancellable) {
    cancellable_ = cancellable && !committed_;
    if (env_.control) env_.control->setCancellable(cancellable_);
}

// Runs onPass(elapsed) and lets events run until `ms` have passed since the
// start (unsigned tick difference), or until the exchange is interrupted.
// onPass returns whether it still has bytes to send this pass; such a pass
// does not sleep.
template <typename PassAction>
void CpuBlockProtocol::waitWhile(std::uint32_t ms, PassAction onPass, bool twoPumpsPerPass) {
    if (env_.trace) env_.trace->waiting(ms);
    const std::uint32_t start = env_.clock.tickCount();
    for (;;) {
        const std::uint32_t elapsed = env_.clock.tickCount() - start;
        if (elapsed >= ms || interrupted()) return;
        const bool busy = onPass(elapsed);
        env_.pump.runEvents(busy ? 0 : static_cast<int>(std::min(ms - elapsed, PassMs)));
        if (twoPumpsPerPass) env_.pump.runEvents(0);
    }
}

void CpuBlockProtocol::wait(std::uint32_t ms) {
    waitWhile(ms, [](std::uint32_t) { return false; });
}

bool CpuBlockProtocol::sendByte(char byte) {
    const bool sent = sender_.sendByte(static_cast<std::uint8_t>(byte));
    if (sent && env_.trace) env_.trace->sent(static_cast<std::uint8_t>(byte));
    return sent;
}

// Sends a command whole: a cancel waits until its last byte is out.
void CpuBlockProtocol::send(std::string_view bytes, std::uint32_t waitAfterEachMs) {
    sendingCommand_ = true;
    for (char c : bytes) {
        if (interruption_ == Interruption::LineLost) break;
        sendByte(c);
        if (waitAfterEachMs > 0) wait(waitAfterEachMs);
    }
    sendingCommand_ = false;
}

// What went wrong on the line itself, if anything: a flood, or a device that
// went away. Either makes any answer taken since the last clear worthless.
template <typename Result> std::optional<Result> CpuBlockProtocol::lineFault() const {
    if (capture_.overflowed()) return Result::Flooded;
    if (capture_.lineLost()) return Result::DeviceGone;
    return std::nullopt;
}

void CpuBlockProtocol::setStep(int position) {
    const int step = std::clamp(position, 0, Range);
    env_.progress.setStepProgress(step);
    const int overall = stage_.from + step * (stage_.to - stage_.from) / Range;
    if (overall > overall_) {
        overall_ = overall;
        env_.progress.setOverallProgress(overall_);
    }
}

void CpuBlockProtocol::beginStage(Stage stage, std::string_view traceStep) {
    stage_ = stage;
    if (env_.trace) env_.trace->step(traceStep);
}

ProbeResult CpuBlockProtocol::probe(std::string_view command) {
    if (env_.trace) env_.trace->step("probe " + printableCommand(command));
    capture_.ClearReceived();
    capture_.StartCapture();
    send(command);
    wait(ProbeSettleMs);
    env_.stepText.setStepText(LinkTextFor(LinkKey::TestConnect));
    waitWhile(ProbeListenMs, [&](std::uint32_t elapsed) {
        setStep(static_cast<int>(elapsed * Range / ProbeListenMs));
        return false;
    });
    const std::string reply = capture_.GetReceived();
    capture_.StopCapture();
    capture_.ClearReceived();
    if (reply.size() < 2) return ProbeResult::NoReply;
    return OkCheck(reply) ? ProbeResult::Ok : ProbeResult::OtherReply;
}

ReadDumpResult CpuBlockProtocol::readDump(LinkText stepLabel) {
    dataText_.clear();
    env_.stepText.setStepText(stepLabel);
    capture_.ClearReceived();
    capture_.StartCapture();
    env_.pump.runEvents(0);

    if (env_.trace) env_.trace->step("read the stored data");
    send(Wire::ReadCommand, CommandByteGapMs);
    waitWhile(
        ReadListenMs,
        [&](std::uint32_t elapsed) {
            setStep(static_cast<int>(elapsed * Range / ReadBarFullMs));
            return false;
        },
        true);
    if (interrupted()) return ReadDumpResult::NoData;
    const std::string reply = capture_.GetReceived();
    if (const auto fault = lineFault<ReadDumpResult>()) return *fault;
    if (reply.size() <= Wire::EndMarker.size() || !endsWith(reply, Wire::EndMarker))
        return ReadDumpResult::NoData;

    dataText_ = reply.substr(0, reply.size() - Wire::EndMarker.size());
    dumpText_.clear();
    capture_.ClearReceived();
    if (env_.trace) env_.trace->step("read the dump header");
    send(Wire::DumpCommand, CommandByteGapMs);
    wait(DumpAnswerMs);
    if (interrupted()) return ReadDumpResult::NoData;
    const std::string dump = capture_.GetReceived();
    // A device that sent its data and then nothing more has gone, whatever
    // version it is; a header cut short by the line going away is no version.
    if (const auto fault = lineFault<ReadDumpResult>()) return *fault;
    if (dump.empty()) return ReadDumpResult::DeviceGone;
    firmwareVersion_ = FirmwareVersionFromDump(dump);
    if (!startsWith(dump, Wire::DumpHeader)) return ReadDumpResult::WrongDumpHeader;
    dumpText_ = dump.substr(Wire::DumpHeader.size());
    return ReadDumpResult::Read;
}

WriteDataResult CpuBlockProtocol::writeData(const std::string& dataBlock) {
    constexpr int p20 = Range * 2 / 10, p10 = Range / 10, p70 = Range - p20 - p10;

    env_.stepText.setStepText(LinkTextFor(LinkKey::WriteData));
    setStep(0);
    capture_.StartCapture();
    dumpText_.clear();
    capture_.ClearReceived();

    if (env_.trace) env_.trace->step("read the dump header");
    send(Wire::DumpCommand);
    wait(WriteDumpAnswerMs);
    if (interrupted()) return WriteDataResult::EchoMismatch;
    const std::string dump = capture_.GetReceived();
    if (const auto fault = lineFault<WriteDataResult>()) return *fault;
    if (dump.empty()) return WriteDataResult::DeviceGone;
    if (!startsWith(dump, Wire::DumpHeader)) {
        setStep(Range);
        return WriteDataResult::WrongDumpHeader;
    }
    dumpText_ = dump.substr(Wire::DumpHeader.size());

    if (env_.trace) env_.trace->step("send the configuration frame");
    const std::string frame = ConfigurationFrame(dataBlock);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        sendByte(frame[i]);
        setStep(static_cast<int>((i + 1) * p70 / frame.size()));
    }
    waitWhile(FrameSettleMs, [&](std::uint32_t elapsed) {
        setStep(static_cast<int>(p70 + elapsed * p10 / FrameSettleMs));
        return false;
    });
    if (env_.trace) env_.trace->step("wait for the device to take the frame");
    for (int period = 0; period < OkPeriods && !interrupted(); ++period) {
        wait(OkPeriodMs);
        if (OkCheck(capture_.GetReceived())) break;
    }
    if (interrupted()) return WriteDataResult::EchoMismatch;

    if (env_.trace) env_.trace->step("ask for the echo of the frame");
    capture_.ClearReceived();
    std::size_t echoSent = 0;
    waitWhile(EchoListenMs, [&](std::uint32_t elapsed) {
        if (echoSent < Wire::EchoCommand.size()) sendByte(Wire::EchoCommand[echoSent++]);
        setStep(static_cast<int>(p70 + p10 + elapsed * p20 / EchoListenMs));
        sendingCommand_ = echoSent < Wire::EchoCommand.size();
        return sendingCommand_;
    });
    sendingCommand_ = false;
    if (interrupted()) return WriteDataResult::EchoMismatch;
    if (capture_.GetReceived() != frame)
        return lineFault<WriteDataResult>().value_or(WriteDataResult::EchoMismatch);

    // The last moment the user may stop: from the commit on, the device changes.
    if (interrupted()) return WriteDataResult::EchoMismatch;
    committed_ = true;
    setCancellable(false);

    // Cleared before the commit rather than after it, so that an answer the
    // device gives while the commit is still being sent is not thrown away.
    if (env_.trace) env_.trace->step("commit");
    capture_.ClearReceived();
    send(Wire::CommitCommand, CommandByteGapMs);
    return WriteDataResult::Written;
}

TransferResult CpuBlockProtocol::readOperation() {
    interruption_ = Interruption::None;
    overall_ = 0;
    setCancellable(true);
    beginStage({0, ReadProbeEnd}, "check the connection");
    const ProbeResult answered = probe(Wire::AtProbe);
    if (interrupted()) return interruptedResult();
    switch (answered) {
    case ProbeResult::NoReply:
        return noLink();
    case ProbeResult::OtherReply:
        return settingsError();
    case ProbeResult::Ok:
        break;
    }
    beginStage({ReadProbeEnd, Overall}, "read");
    const ReadDumpResult read = readDump(LinkTextFor(LinkKey::ReadData));
    if (interrupted()) return interruptedResult();
    switch (read) {
    case ReadDumpResult::NoData:
        return noData();
    case ReadDumpResult::WrongDumpHeader:
        return otherVersionOnRead();
    case ReadDumpResult::DeviceGone:
        return deviceGoneOnRead();
    case ReadDumpResult::Flooded:
        return floodedOnRead();
    case ReadDumpResult::Read:
        break;
    }
    env_.stepText.setStepText(LinkTextFor(LinkKey::DataCheck));
    setStep(0);
    env_.progress.setOverallProgress(overall_ = Overall);
    return {};
}

TransferResult CpuBlockProtocol::writeOperation(std::string_view payload, std::string_view code,
                                                std::string_view testEventCode) {
    if (!env_.messages.confirm(LinkTextFor(LinkKey::ConfirmWrite)))
        return {TransferOutcome::Cancelled, {}};
    interruption_ = Interruption::None;
    overall_ = 0;
    setCancellable(true);

    beginStage({0, WriteProbeEnds[0]}, "check the connection");
    probe(Wire::DumpProbe);
    beginStage({WriteProbeEnds[0], WriteProbeEnds[1]}, "tell the account");
    probe(ObjCommand(testEventCode));
    beginStage({WriteProbeEnds[1], WriteProbeEnds[2]}, "check the connection");
    const ProbeResult answered = probe(Wire::AtProbe);
    if (interrupted()) return interruptedResult();
    if (answered == ProbeResult::NoReply) return noLink();
    setStep(Range);
    env_.pump.runEvents(0);

    beginStage({WriteProbeEnds[2], WriteDataEnd}, "write");
    dataText_ = DataBlock(code, payload);
    const WriteDataResult written = writeData(dataText_);
    if (interrupted()) return interruptedResult();
    switch (written) {
    case WriteDataResult::EchoMismatch:
        return echoMismatch();
    case WriteDataResult::WrongDumpHeader:
        return otherVersionOnWrite();
    case WriteDataResult::DeviceGone:
        return deviceGoneOnWrite();
    case WriteDataResult::Flooded:
        return floodedOnWrite();
    case WriteDataResult::Written:
        break;
    }

    beginStage({WriteDataEnd, Overall}, "wait for the device to confirm the commit");
    env_.stepText.setStepText(LinkTextFor(LinkKey::DataCheck));
    setStep(Range);
    env_.pump.runEvents(0);
    setStep(0);
    const bool confirmed = completionWait();
    if (interrupted()) return interruptedResult();
    if (!confirmed) return notConfirmed();
    env_.progress.setOverallProgress(overall_ = Overall);
    return {};
}

// Waits in 1 s periods, up to 20, for the device's OK after the commit; an
// answer that refuses the commit ends the wait at once.
bool CpuBlockProtocol::completionWait() {
    constexpr std::uint32_t total = OkPeriods * OkPeriodMs;
    for (std::uint32_t period = 0; period < OkPeriods; ++period) {
        waitWhile(OkPeriodMs, [&](std::uint32_t elapsed) {
            setStep(static_cast<int>((period * OkPeriodMs + elapsed) * Range / total));
            const std::string received = capture_.GetReceived();
            if (!OkCheck(received) && RefusalCheck(received)) {
                interruption_ = Interruption::Refused;
                if (env_.trace) env_.trace->note("the device refused the commit");
            }
            return false;
        });
        if (interrupted()) return false;
        if (OkCheck(capture_.GetReceived())) {
            setStep(Range);
            return true;
        }
    }
    return false;
}

} // namespace skarvion
