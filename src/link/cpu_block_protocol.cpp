#include "link/cpu_block_protocol.h"

#include "link/link_texts.h"
#include "link/protocol_codec.h"

#include <algorithm>

namespace skarvion {

namespace {

constexpr std::uint32_t ProbeSettleMs = 50;
constexpr std::uint32_t ProbeListenMs = 500;
constexpr std::uint32_t CommandByteGapMs = 10;
constexpr std::uint32_t ReadListenMs = 3000;
constexpr std::uint32_t ReadBarFullMs = 2000;
constexpr std::uint32_t DumpAnswerMs = 100;
constexpr std::uint32_t WriteDumpAnswerMs = 200;
constexpr std::uint32_t FrameSettleMs = 600;
constexpr std::uint32_t OkPeriodMs = 1000;
constexpr int OkPeriods = 20;
constexpr std::uint32_t EchoListenMs = 1400;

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

} // namespace

CpuBlockProtocol::CpuBlockProtocol(ByteSender& sender, CaptureBuffer& capture,
                                   LinkEnvironment& environment)
    : sender_(sender), capture_(capture), env_(environment) {}

// Runs onPass(elapsed) and lets events run until `ms` have passed since the
// start (unsigned tick difference). onPass returns whether it still has bytes
// to send this pass; such a pass does not sleep.
template <typename PassAction>
void CpuBlockProtocol::waitWhile(std::uint32_t ms, PassAction onPass, bool twoPumpsPerPass) {
    const std::uint32_t start = env_.clock.tickCount();
    for (;;) {
        const std::uint32_t elapsed = env_.clock.tickCount() - start;
        if (elapsed >= ms) return;
        const bool busy = onPass(elapsed);
        env_.pump.runEvents(busy ? 0 : static_cast<int>(std::min(ms - elapsed, PassMs)));
        if (twoPumpsPerPass) env_.pump.runEvents(0);
    }
}

void CpuBlockProtocol::wait(std::uint32_t ms) {
    waitWhile(ms, [](std::uint32_t) { return false; });
}

void CpuBlockProtocol::send(std::string_view bytes, std::uint32_t waitAfterEachMs) {
    for (char c : bytes) {
        sender_.sendByte(static_cast<std::uint8_t>(c));
        if (waitAfterEachMs > 0) wait(waitAfterEachMs);
    }
}

// What went wrong on the line itself, if anything: a flood, or a device that
// went away. Either makes any answer taken since the last clear worthless.
template <typename Result> std::optional<Result> CpuBlockProtocol::lineFault() const {
    if (capture_.overflowed()) return Result::Flooded;
    if (capture_.lineLost()) return Result::DeviceGone;
    return std::nullopt;
}

void CpuBlockProtocol::setStep(int position) {
    env_.progress.setStepProgress(std::clamp(position, 0, Range));
}

ProbeResult CpuBlockProtocol::probe(std::string_view command) {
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

    send(Wire::ReadCommand, CommandByteGapMs);
    waitWhile(
        ReadListenMs,
        [&](std::uint32_t elapsed) {
            setStep(static_cast<int>(elapsed * Range / ReadBarFullMs));
            return false;
        },
        true);
    const std::string reply = capture_.GetReceived();
    if (const auto fault = lineFault<ReadDumpResult>()) return *fault;
    if (reply.size() <= Wire::EndMarker.size() || !endsWith(reply, Wire::EndMarker))
        return ReadDumpResult::NoData;

    dataText_ = reply.substr(0, reply.size() - Wire::EndMarker.size());
    dumpText_.clear();
    capture_.ClearReceived();
    send(Wire::DumpCommand, CommandByteGapMs);
    wait(DumpAnswerMs);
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

    send(Wire::DumpCommand);
    wait(WriteDumpAnswerMs);
    const std::string dump = capture_.GetReceived();
    if (const auto fault = lineFault<WriteDataResult>()) return *fault;
    if (dump.empty()) return WriteDataResult::DeviceGone;
    if (!startsWith(dump, Wire::DumpHeader)) {
        setStep(Range);
        return WriteDataResult::WrongDumpHeader;
    }
    dumpText_ = dump.substr(Wire::DumpHeader.size());

    const std::string frame = ConfigurationFrame(dataBlock);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        sender_.sendByte(static_cast<std::uint8_t>(frame[i]));
        setStep(static_cast<int>((i + 1) * p70 / frame.size()));
    }
    waitWhile(FrameSettleMs, [&](std::uint32_t elapsed) {
        setStep(static_cast<int>(p70 + elapsed * p10 / FrameSettleMs));
        return false;
    });
    for (int period = 0; period < OkPeriods; ++period) {
        wait(OkPeriodMs);
        if (OkCheck(capture_.GetReceived())) break;
    }

    capture_.ClearReceived();
    std::size_t echoSent = 0;
    waitWhile(EchoListenMs, [&](std::uint32_t elapsed) {
        if (echoSent < Wire::EchoCommand.size())
            sender_.sendByte(static_cast<std::uint8_t>(Wire::EchoCommand[echoSent++]));
        setStep(static_cast<int>(p70 + p10 + elapsed * p20 / EchoListenMs));
        return echoSent < Wire::EchoCommand.size();
    });
    if (capture_.GetReceived() != frame)
        return lineFault<WriteDataResult>().value_or(WriteDataResult::EchoMismatch);

    // Cleared before the commit rather than after it, so that an answer the
    // device gives while the commit is still being sent is not thrown away.
    capture_.ClearReceived();
    send(Wire::CommitCommand, CommandByteGapMs);
    return WriteDataResult::Written;
}

TransferResult CpuBlockProtocol::readOperation() {
    switch (probe(Wire::AtProbe)) {
    case ProbeResult::NoReply:
        return noLink();
    case ProbeResult::OtherReply:
        return settingsError();
    case ProbeResult::Ok:
        break;
    }
    switch (readDump(LinkTextFor(LinkKey::ReadData))) {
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
    return {};
}

TransferResult CpuBlockProtocol::writeOperation(std::string_view payload, std::string_view code,
                                                std::string_view testEventCode) {
    if (!env_.messages.confirm(LinkTextFor(LinkKey::ConfirmWrite)))
        return {TransferOutcome::Cancelled, {}};

    probe(Wire::DumpProbe);
    probe(ObjCommand(testEventCode));
    if (probe(Wire::AtProbe) == ProbeResult::NoReply) return noLink();
    setStep(Range);
    env_.pump.runEvents(0);

    dataText_ = DataBlock(code, payload);
    switch (writeData(dataText_)) {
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

    env_.stepText.setStepText(LinkTextFor(LinkKey::DataCheck));
    setStep(Range);
    env_.pump.runEvents(0);
    setStep(0);
    if (!completionWait()) return capture_.lineLost() ? deviceGoneOnWrite() : notConfirmed();
    return {};
}

// Waits in 1 s periods, up to 20, for the device's OK after the commit.
bool CpuBlockProtocol::completionWait() {
    constexpr std::uint32_t total = OkPeriods * OkPeriodMs;
    for (std::uint32_t period = 0; period < OkPeriods; ++period) {
        waitWhile(OkPeriodMs, [&](std::uint32_t elapsed) {
            setStep(static_cast<int>((period * OkPeriodMs + elapsed) * Range / total));
            return false;
        });
        if (OkCheck(capture_.GetReceived())) {
            setStep(Range);
            return true;
        }
    }
    return false;
}

} // namespace skarvion
