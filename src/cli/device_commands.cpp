// The device commands: ports, read and write over a serial port.

#include "cli/device_commands.h"

#include "cli/cli_support.h"
#include "cli/journal_commands.h"
#include "cli/terminal_transfer_view.h"

#include "journal/journal_recording.h"
#include "link/device_operations.h"
#include "link/event_loop_pump.h"
#include "link/link_texts.h"
#include "link/port_description.h"
#include "link/serial_port_driver.h"
#include "link/wire_trace.h"
#include "locale/language_texts.h"
#include "model/model_operations.h"
#include "project/atomic_save.h"

#include <QJsonDocument>

#include <cstdio>
#include <optional>

namespace skarvion::cli {

// Unlike the options below, this one has external linkage, so code outside this file can use the
// same option.
const QCommandLineOption TraceOption("trace", "Write a trace of the bytes on the wire.", "file");

namespace {

const QCommandLineOption PortOption("port", "Serial port name or device path.", "port");
const QCommandLineOption OutputOption({"o", "output"}, "Output project file.", "file");
const QCommandLineOption YesOption("yes", "Write without asking.");
// Verification is on by default; this option makes the last argument of WriteDevice false.
const QCommandLineOption NoVerifyOption("no-verify", "Do not read the device back after a write.");

// Leaving --port out and giving it an empty value are both treated as missing. The usage error is
// printed here, so the caller only has to return the code.
bool requirePort(const QCommandLineParser& parser, const QString& command) {
    if (parser.isSet(PortOption) && !parser.value(PortOption).isEmpty()) return true;
    fail(ExitBadInput, CliText("CLI_PORT_MISSING", command));
    return false;
}

} // namespace

void journalOperation(bool wanted, const DeviceOperationReport& report,
                      const ConfigurationModel* model, const LanguageTexts& texts) {
    // A journal that cannot be recorded is only a warning. This returns nothing, so the command's
    // exit code still follows the transfer.
    if (!wanted) return;
    Journal journal(programJournalSettings(), terminalPasswordPrompt());
    JournalEntry entry = JournalEntryFor(report, model);
    const JournalResult result = journal.record(entry);
    if (!result.ok()) warn(JournalNotRecordedText(result, journal.location(), texts));
}

QString transferFailureText(const TransferResult& result, const QString& port,
                            const TerminalTransferView& view) {
    // A port that would not open is the reason, not the silence that followed;
    // other details (the fields a verify found otherwise) follow the step.
    const FailedStep& step = result.failedStep;
    // A detail with a key is turned into text through the view; otherwise the step's own detail
    // string is used as it is, and it may be empty.
    const QString detail = step.detailKey.empty() ? QString::fromStdString(step.detail)
                                                  : view.resolve(LinkTextFor(step.detailKey));
    QString why = view.resolve(FailedStepText(step));
    // Example: a port that would not open gives "COM3: <first error>: <closing text>", with the
    // view's first error standing in for the step text.
    if (step.key == LinkKey::PortNotOpened)
        why = view.firstError();
    else if (!detail.isEmpty())
        why += " (" + detail + ")";
    return port + ": " + why + ": " + view.closingText();
}

int reportTransfer(const TransferResult& result, const QString& command, const QString& port,
                   const TerminalTransferView& view) {
    // On success, only the view's closing text goes to standard error and the exit code is 0.
    // Cancellation and failure both exit with 1 and a one-line message.
    switch (result.outcome) {
    case TransferOutcome::Success:
        std::fprintf(stderr, "%s\n", view.closingText().toUtf8().constData());
        return ExitSuccess;
    case TransferOutcome::Cancelled:
        return fail(ExitFailed, CliText("CLI_TRANSFER_CANCELLED", command));
    case TransferOutcome::Failure:
        break;
    }
    // Only Failure reaches this line, by breaking out of the switch.
    return fail(ExitFailed, transferFailureText(result, port, view));
}

bool TerminalTransfer::saveTrace() const {
    // Returns true when no trace was asked for. A trace that cannot be written is printed here,
    // and the callers turn false into exit code 1 even after a transfer that succeeded.
    if (!trace) return true;
    const Status saved = SaveAtomically(traceFile, QByteArray::fromStdString(trace->text()));
    if (!saved.ok()) fail(ExitFailed, CliText("CLI_TRACE_NOT_WRITTEN", traceFile));
    return saved.ok();
}

void TerminalTransfer::traceInto(const QString& file) {
    // An empty name means no tracing. Otherwise the trace runs on this transfer's clock, and
    // environment.trace points into this object, so it is good only while this TerminalTransfer
    // lives and must be set before the transfer starts.
    if (file.isEmpty()) return;
    traceFile = file;
    trace.emplace(clock);
    environment.trace = &*trace;
}

int commandPorts(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption json("json", "Print the ports as a JSON array.");
    parser.addOption(json);
    // The command takes no file arguments. Both forms of output go to standard output.
    if (!parseCommandLine(parser, "ports", arguments, 0)) return ExitBadInput;
    QByteArray out;
    if (parser.isSet(json)) {
        out = QJsonDocument(PortsToJson(ListSerialPorts())).toJson(QJsonDocument::Indented);
    } else {
        for (const std::string& line : DescribePorts(ListSerialPorts(), RunTexts()))
            out += QByteArray::fromStdString(line) + '\n';
    }
    printOut(out);
    return ExitSuccess;
}

int commandRead(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(PortOption);
    parser.addOption(OutputOption);
    parser.addOption(JournalOption);
    parser.addOption(TraceOption);
    if (!parseCommandLine(parser, "read", arguments, 0) || !requirePort(parser, "read"))
        return ExitBadInput;
    // An empty result means a usage error, and the code is ExitBadInput; otherwise the value says
    // whether to record the operation.
    const auto journaled = journalWanted(parser, "read");
    if (!journaled) return ExitBadInput;
    if (!parser.isSet(OutputOption))
        return fail(ExitBadInput, CliText("CLI_OUTPUT_MISSING", "read"));
    // What can be known before the device is touched is checked first, so
    // that a read is not done for nothing.
    const QString output = parser.value(OutputOption);
    // "-" stands for standard output, which has no file to check.
    if (output != StandardOutputName) {
        if (const Status usable = CheckOutputTarget(output); !usable.ok())
            return fail(ExitFailed, usable.failure());
    }

    // readDevice prints its own failures, so an empty result only needs the exit code here.
    const auto model = readDevice(parser.value(PortOption), RunTexts(), *journaled, output,
                                  StartupModel(), traceFileOf(parser));
    if (!model) return ExitFailed;
    return saveProject(output, *model);
}

QString traceFileOf(const QCommandLineParser& parser) {
    return parser.isSet(TraceOption) ? parser.value(TraceOption) : QString();
}

std::optional<ConfigurationModel> readDevice(const QString& portName, const LanguageTexts& texts,
                                             bool journaled, const QString& projectFile,
                                             ConfigurationModel start, const QString& traceFile) {
    SerialPortDriver port;
    port.setPortName(portName.toStdString());
    // The second argument is fixed at true here, whereas commandWrite passes whether --yes was
    // given.
    TerminalTransfer transfer(texts, true);
    transfer.traceInto(traceFile);
    ConfigurationModel model = std::move(start);
    DeviceImage readImage{};
    const TransferResult read = ReadDevice(model, readImage, port, transfer.environment);
    // The trace is saved before the outcome is reported, so a failed read still leaves its trace.
    const bool traced = transfer.saveTrace();
    // A cancelled read is not journaled. A read that failed is journaled without a model, and one
    // that succeeded is journaled with the model it read.
    if (read.outcome != TransferOutcome::Cancelled) {
        const bool done = read.succeeded();
        journalOperation(journaled,
                         {JournalOperation::Read, portName, model.PrintInfo.FirmwareVersion,
                          std::string(read.failedStep.key), projectFile},
                         done ? &model : nullptr, texts);
    }
    if (reportTransfer(read, "read", portName, transfer.view) != ExitSuccess) return std::nullopt;
    // A read that succeeded but whose trace could not be written still gives no model.
    if (!traced) return std::nullopt;
    return model;
}

int commandWrite(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(PortOption);
    parser.addOption(YesOption);
    parser.addOption(JournalOption);
    parser.addOption(NoVerifyOption);
    parser.addOption(TraceOption);
    parser.addOption(SetOption);
    if (!parseCommandLine(parser, "write", arguments, 1) || !requirePort(parser, "write"))
        return ExitBadInput;
    const auto journaled = journalWanted(parser, "write");
    if (!journaled) return ExitBadInput;
    const LanguageTexts& texts = RunTexts();
    // The single positional argument is the configuration file. The --set values change it after
    // loading and before anything is sent to the device.
    auto loaded = LoadConfiguration(parser.positionalArguments().first());
    if (!loaded.ok()) return failLoading(loaded.failure());
    if (!applySetOptions(parser, "write", *loaded)) return ExitBadInput;

    const QString portName = parser.value(PortOption);
    SerialPortDriver port;
    port.setPortName(portName.toStdString());
    TerminalTransfer transfer(texts, parser.isSet(YesOption));
    transfer.traceInto(traceFileOf(parser));
    const TransferResult written =
        WriteDevice(*loaded, WorkCode, port, transfer.environment, !parser.isSet(NoVerifyOption));
    const bool traced = transfer.saveTrace();
    // Unlike a read, a write that was not cancelled is journaled with the loaded model whether or
    // not it succeeded.
    if (written.outcome != TransferOutcome::Cancelled) {
        journalOperation(*journaled,
                         {JournalOperation::Write,
                          portName,
                          {},
                          std::string(written.failedStep.key),
                          parser.positionalArguments().first()},
                         &*loaded, texts);
    }
    const int code = reportTransfer(written, "write", portName, transfer.view);
    // Example: a successful write whose trace could not be saved exits with 1, while a failed
    // write keeps the code that reportTransfer returned.
    return code == ExitSuccess && !traced ? ExitFailed : code;
}

} // namespace skarvion::cli
