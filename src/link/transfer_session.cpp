/*
 * Drives one showing of a read or write. BeginTransfer resets both bars and sets the mode's step
 * text and caption. RunTransfer calls the protocol's read or write operation between that and
 * EndTransfer. EndTransfer notes the outcome in the trace when there is one, then tells the failed
 * step's message, if any, and the closing message. The texts for each mode come from a small table
 * chosen by the mode.
 */
#include "link/transfer_session.h"

#include "link/link_texts.h"
#include "link/wire_trace.h"

namespace skarvion {

namespace {

// The text keys one mode uses: the step label and caption at the start, and the closing message
// for success or for failure.
struct ModeTexts {
    std::string_view stepLabel;
    std::string_view caption;
    std::string_view success;
    std::string_view failure;
};

constexpr ModeTexts ReadTexts{LinkKey::PrepareRead, LinkKey::ReadCaption, LinkKey::ReadOk,
                              LinkKey::ReadError};
constexpr ModeTexts WriteTexts{LinkKey::PrepareWrite, LinkKey::WriteCaption, LinkKey::WriteOk,
                               LinkKey::WriteError};

const ModeTexts& textsOf(TransferMode mode) {
    return mode == TransferMode::Read ? ReadTexts : WriteTexts;
}

// A failed step without a message kind tells nothing here; one that fills the step bar sets it to
// CpuBlockProtocol::Range.
void tellFailedStep(const FailedStep& step, LinkEnvironment& env) {
    if (!step.message) return;
    env.messages.showMessage(*step.message, LinkTextFor(step.key));
    if (step.fillsStepBar) env.progress.setStepProgress(CpuBlockProtocol::Range);
}

// The outcome line for the trace uses untranslated keys; e.g. a failure at key K with detail D
// reads "failed: K (D)".
std::string outcomeForTrace(const TransferResult& result) {
    switch (result.outcome) {
    case TransferOutcome::Success:
        return result.verified ? "done, read back and found as written" : "done";
    case TransferOutcome::Cancelled:
        return "cancelled";
    case TransferOutcome::Failure:
        break;
    }
    std::string text = "failed: " + std::string(result.failedStep.key);
    if (!result.failedStep.detail.empty()) text += " (" + result.failedStep.detail + ")";
    if (!result.failedStep.detailKey.empty())
        text += " (" + std::string(result.failedStep.detailKey) + ")";
    return text;
}

} // namespace

void BeginTransfer(TransferMode mode, LinkEnvironment& env) {
    const ModeTexts& texts = textsOf(mode);
    env.stepText.setOverallText(LinkTextFor(LinkKey::ProcessProgress));
    env.progress.setStepProgress(0);
    env.progress.setOverallProgress(0);
    // Gives the event loop a turn after the bars are reset and again after the labels are set, so
    // each change can show before the operation starts.
    env.pump.runEvents(0);
    env.stepText.setStepText(LinkTextFor(texts.stepLabel));
    env.stepText.setCaption(LinkTextFor(texts.caption));
    env.pump.runEvents(0);
}

void EndTransfer(TransferMode mode, const TransferResult& result, LinkEnvironment& env) {
    const ModeTexts& texts = textsOf(mode);
    if (env.trace) env.trace->note(outcomeForTrace(result));
    switch (result.outcome) {
    case TransferOutcome::Success:
        // A write that was read back and found as written gets its own message in place of the
        // mode's success text.
        env.messages.showMessage(
            MessageKind::Plain,
            LinkTextFor(result.verified ? LinkKey::WriteVerifiedOk : texts.success));
        break;
    case TransferOutcome::Failure:
        tellFailedStep(result.failedStep, env);
        env.messages.showMessage(MessageKind::Plain, LinkTextFor(texts.failure));
        break;
    // A cancelled operation tells nothing.
    case TransferOutcome::Cancelled:
        break;
    }
}

TransferResult RunTransfer(CpuBlockProtocol& protocol, const TransferRequest& request,
                           LinkEnvironment& env) {
    BeginTransfer(request.mode, env);
    const TransferResult result =
        request.mode == TransferMode::Read
            ? protocol.readOperation()
            : protocol.writeOperation(request.payload, request.code, request.testEventCode);
    EndTransfer(request.mode, result, env);
    return result;
}

} // namespace skarvion
