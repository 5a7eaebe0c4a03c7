#include "link/device_operations.h"

#include "link/link_texts.h"
#include "link/port_open_failure.h"
#include "link/protocol_codec.h"
#include "link/transfer_session.h"
#include "link/wire_trace.h"
#include "model/model_operations.h"
#include "project/model_diff.h"

#include <algorithm>

namespace skarvion {

namespace {

constexpr std::string_view CodePlaceMarker = "?????";
constexpr std::string_view PayloadEnd = ">>>";
constexpr std::string_view ImageEnd = ">>> T"; // ">>>" and the trailer's " T"
constexpr std::size_t TailImageEnd = 885;      // image bytes 512..884 travel

void append(std::string& out, const DeviceImage& image, std::size_t from, std::size_t to) {
    out.append(reinterpret_cast<const char*>(image.data()) + from, to - from);
}

// The access-code place: both placeholders, zeros, and "?????" at its end.
std::string accessCodePlace() {
    const auto codes = static_cast<std::size_t>(BlockOffset(15));
    const auto tail = static_cast<std::size_t>(BlockOffset(16));
    std::string place(WorkCodePlaceholder);
    place += '\0';
    place += MasterCodePlaceholder;
    place.append((tail - CodePlaceMarker.size()) - (codes + 10) + 1, '\0');
    place += CodePlaceMarker;
    return place;
}

constexpr std::size_t DifferencesTold = 3;

// The progress of a verified write on the overall bar: the write's own
// progress in its share, the read-back's in the rest.
class VerifiedWriteProgress : public ProgressSink {
  public:
    explicit VerifiedWriteProgress(ProgressSink& bars) : bars_(bars) {}
    void readBack() { from_ = WriteShareOfVerifiedWrite, to_ = CpuBlockProtocol::Range; }
    void setStepProgress(int position) override { bars_.setStepProgress(position); }
    void setOverallProgress(int position) override {
        bars_.setOverallProgress(from_ + position * (to_ - from_) / CpuBlockProtocol::Range);
    }

  private:
    ProgressSink& bars_;
    int from_ = 0;
    int to_ = WriteShareOfVerifiedWrite;
};

// One operation on the port: its received bytes go to the trace while it
// runs, and it leaves the port closed.
class PortSession {
  public:
    PortSession(LinkPort& port, LinkEnvironment& env, std::string_view operation)
        : port_(port), env_(env) {
        port_.setTrace(env_.trace);
        if (env_.trace) env_.trace->note(std::string(operation) + " on " + port_.displayName());
    }
    ~PortSession() {
        if (port_.isOpen()) port_.close();
        port_.setTrace(nullptr);
    }
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

    // Opens a closed port; when it cannot be opened, the reason is told once
    // and the operation ends as a failure there.
    std::optional<TransferResult> open(TransferMode mode) {
        if (port_.isOpen() || port_.open()) return std::nullopt;
        const std::optional<PortOpenFailure> failure = port_.openFailure();
        const LinkText why = failure ? PortOpenFailureText(*failure) : LinkText{};
        if (env_.trace) env_.trace->note("the port does not open: " + BuiltInLinkText(why));
        BeginTransfer(mode, env_);
        // The reason is told here in the user's language; a copy of it in the
        // built-in words would be told a second time, in the other language.
        if (failure) env_.messages.showMessage(MessageKind::Error, why);
        TransferResult result{TransferOutcome::Failure,
                              {LinkKey::PortNotOpened, std::nullopt, true, {}}};
        EndTransfer(mode, result, env_);
        return result;
    }

  private:
    LinkPort& port_;
    LinkEnvironment& env_;
};

// What a faithful device returns on a read after taking `payload`.
std::string deviceDataFor(std::string_view payload) {
    return std::string(payload) + std::string(Wire::Trailer);
}

ConfigurationModel decoded(const DeviceImage& image) {
    ConfigurationModel model = StartupModel();
    DecodeImage(image, model);
    return model;
}

std::string describeDifferences(const std::vector<FieldDifference>& differences) {
    std::string text;
    for (std::size_t i = 0; i < differences.size() && i < DifferencesTold; ++i) {
        if (i > 0) text += "; ";
        text += differences[i].path + ": " + differences[i].written + " -> " + differences[i].read;
    }
    if (differences.size() > DifferencesTold)
        text += "; ... +" + std::to_string(differences.size() - DifferencesTold);
    return text;
}

// Reads the device back after a confirmed write and compares.
TransferResult verifyWrite(CpuBlockProtocol& protocol, std::string_view payload,
                           LinkEnvironment& env) {
    env.stepText.setStepText(LinkTextFor(LinkKey::VerifyData));
    if (env.trace) env.trace->step("verify: read the configuration back");
    TransferResult readBack = protocol.readOperation();
    if (!readBack.succeeded()) {
        if (readBack.failedStep.detail.empty())
            readBack.failedStep.detail = "the configuration was written but could not be read back";
        return readBack;
    }
    TransferResult result;
    result.differences = VerifyDifferences(payload, protocol.dataText());
    if (result.differences.empty()) {
        result.verified = true;
        return result;
    }
    result.outcome = TransferOutcome::Failure;
    result.failedStep = {LinkKey::VerifyError, MessageKind::Error, true,
                         describeDifferences(result.differences)};
    return result;
}

} // namespace

std::string BuildPayload(const DeviceImage& writeImage) {
    std::string payload;
    payload.reserve(PayloadSize);
    append(payload, writeImage, 0, static_cast<std::size_t>(BlockOffset(15)));
    payload += accessCodePlace();
    append(payload, writeImage, static_cast<std::size_t>(BlockOffset(16)), TailImageEnd);
    payload += PayloadEnd;
    return payload;
}

std::string ImageTextFromRead(std::string_view dataText) {
    // The text before the first "?????", then the text from there up to the
    // first ">>> T" (a position that is absent counts as the text's start).
    const std::size_t i = dataText.find(CodePlaceMarker);
    const std::size_t j = dataText.find(ImageEnd);
    std::string text;
    if (i == std::string_view::npos)
        text = j == std::string_view::npos ? std::string{} : std::string(dataText.substr(0, j + 1));
    else if (j == std::string_view::npos || j < i)
        text = dataText.substr(0, i);
    else
        text = dataText.substr(0, j);

    // The device returns the payload of the last write. When its end marker
    // sits where the payload puts it, a "?????" or ">>> T" inside a user's
    // text must not shorten the image.
    const bool payloadEndInPlace = dataText.size() >= TailImageEnd + ImageEnd.size() &&
                                   dataText.substr(TailImageEnd, ImageEnd.size()) == ImageEnd;
    if (payloadEndInPlace && text.size() < TailImageEnd) text = dataText.substr(0, TailImageEnd);
    return text;
}

DeviceImage ReadImageFromData(std::string_view dataText) {
    DeviceImage image{};
    const std::string text = ImageTextFromRead(dataText);
    std::copy_n(text.begin(), std::min(text.size(), image.size()), image.begin());
    return image;
}

std::vector<FieldDifference> VerifyDifferences(std::string_view payload, std::string_view read) {
    const ConfigurationModel written = decoded(ReadImageFromData(deviceDataFor(payload)));
    const ConfigurationModel held = decoded(ReadImageFromData(read));
    std::vector<FieldDifference> differences;
    for (const FieldChange& change : DiffModels(written, held))
        differences.push_back(
            {change.path.toStdString(), change.valueA.toStdString(), change.valueB.toStdString()});
    return differences;
}

TransferResult ReadDevice(ConfigurationModel& model, DeviceImage& readImage, LinkPort& port,
                          LinkEnvironment& env) {
    readImage.fill(0);
    PortSession session(port, env, "read");
    if (auto notOpened = session.open(TransferMode::Read)) return *notOpened;
    CpuBlockProtocol protocol(port, port, env);
    TransferResult result = RunTransfer(protocol, {TransferMode::Read, {}, {}, {}}, env);
    if (protocol.firmwareVersion()) model.PrintInfo.FirmwareVersion = *protocol.firmwareVersion();
    if (result.succeeded()) {
        readImage = ReadImageFromData(protocol.dataText());
        model.PrintInfo.FirmwareVersion = protocol.dumpText();
        DecodeImage(readImage, model);
    }
    return result;
}

TransferResult WriteDevice(const ConfigurationModel& model, std::string_view code, LinkPort& port,
                           LinkEnvironment& env, bool verify) {
    const std::string payload = BuildPayload(EncodeImage(model));
    PortSession session(port, env, verify ? "write and verify" : "write");
    if (auto notOpened = session.open(TransferMode::Write)) return *notOpened;

    VerifiedWriteProgress progress(env.progress);
    LinkEnvironment operation{
        env.clock,    env.pump,     verify ? static_cast<ProgressSink&>(progress) : env.progress,
        env.stepText, env.messages, env.control,
        env.trace};
    CpuBlockProtocol protocol(port, port, operation);
    BeginTransfer(TransferMode::Write, operation);
    TransferResult result = protocol.writeOperation(payload, code, model.TestEventCode);
    if (verify && result.succeeded()) {
        progress.readBack();
        result = verifyWrite(protocol, payload, operation);
    }
    EndTransfer(TransferMode::Write, result, operation);
    return result;
}

} // namespace skarvion
