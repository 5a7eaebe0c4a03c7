/*
 * Folds the messages an exchange told into one closing report. Non-empty texts are joined by line
 * feeds, and the report's kind is the gravest kind among them. On a failure, the port name goes in
 * front and the failed step's detail is added unless it is already there. The settings hint
 * follows, and a plain kind is raised to an error.
 */
#include "link/transfer_report.h"

namespace skarvion {

namespace {

// Ranks the kinds so the report keeps the gravest: Error 2, Information 1, Plain 0.
int gravity(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error:
        return 2;
    case MessageKind::Information:
        return 1;
    case MessageKind::Plain:
        break;
    }
    return 0;
}

} // namespace

TransferReport ComposeTransferReport(const std::vector<ToldMessage>& told,
                                     const TransferResult& result, const std::string& portName,
                                     const std::string& settingsHint) {
    TransferReport report;
    report.failed = result.outcome == TransferOutcome::Failure;
    for (const ToldMessage& message : told) {
        if (message.text.empty()) continue;
        if (gravity(message.kind) > gravity(report.kind)) report.kind = message.kind;
        if (!report.text.empty()) report.text += '\n';
        report.text += message.text;
    }
    if (!report.failed) return report;
    // A failure names the port it happened on, and where another is chosen.
    if (!portName.empty()) report.text = portName + ": " + report.text;
    // The detail is left out when a told message already contains it, so it does not show twice.
    if (!result.failedStep.detail.empty() &&
        report.text.find(result.failedStep.detail) == std::string::npos)
        report.text += "\n" + result.failedStep.detail;
    if (!settingsHint.empty()) report.text += "\n\n" + settingsHint;
    if (report.kind == MessageKind::Plain) report.kind = MessageKind::Error;
    return report;
}

} // namespace skarvion
