#include "link/transfer_session.h"

#include "link/link_texts.h"

namespace skarvion {

namespace {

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

void tellFailedStep(const FailedStep& step, LinkEnvironment& env) {
    if (!step.message) return;
    env.messages.showMessage(*step.message, LinkTextFor(step.key));
    if (step.fillsStepBar) env.progress.setStepProgress(CpuBlockProtocol::Range);
}

} // namespace

TransferResult RunTransfer(CpuBlockProtocol& protocol, const TransferRequest& request,
                           LinkEnvironment& env) {
    const ModeTexts& texts = request.mode == TransferMode::Read ? ReadTexts : WriteTexts;

    env.stepText.setOverallText(LinkTextFor(LinkKey::ProcessProgress));
    env.progress.setStepProgress(0);
    env.progress.setOverallProgress(0);
    env.pump.runEvents(0);
    env.stepText.setStepText(LinkTextFor(texts.stepLabel));
    env.stepText.setCaption(LinkTextFor(texts.caption));
    env.pump.runEvents(0);

    const TransferResult result =
        request.mode == TransferMode::Read
            ? protocol.readOperation()
            : protocol.writeOperation(request.payload, request.code, request.testEventCode);

    switch (result.outcome) {
    case TransferOutcome::Success:
        env.messages.showMessage(MessageKind::Plain, LinkTextFor(texts.success));
        break;
    case TransferOutcome::Failure:
        tellFailedStep(result.failedStep, env);
        env.messages.showMessage(MessageKind::Plain, LinkTextFor(texts.failure));
        break;
    case TransferOutcome::Cancelled:
        break;
    }
    return result;
}

} // namespace skarvion
