// The provision command: a batch of devices from a template and a table of
// sites, one device per row, each written, read back and compared, journaled,
// saved as a project file and, if asked, documented in a PDF report.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"
#include "cli/device_commands.h"
#include "cli/interrupt_request.h"
#include "cli/journal_commands.h"

#include "link/device_operations.h"
#include "link/serial_port_driver.h"
#include "locale/failure_message.h"
#include "project/atomic_save.h"
#include "project/csv_table.h"
#include "project/input_file.h"
#include "project/project_file.h"
#include "project/site_batch.h"
#include "project/site_table.h"
#include "summary/report_layout.h"
#include "summary/report_painter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>

namespace skarvion::cli {

namespace {

const QCommandLineOption PortOption("port", "Serial port name or device path.", "port");
const QCommandLineOption OutputOption({"o", "output"}, "Folder for the rows' project files.",
                                      "folder");
const QCommandLineOption ReportsOption("reports", "Folder for the rows' PDF reports.", "folder");
const QCommandLineOption YesOption("yes", "Go on to the next device without waiting for Enter.");

// What the batch runs with, all checked before the first device.
struct Batch {
    QString port;
    QString projectFolder;
    QString reportFolder; // empty: no reports
    bool assumeYes = false;
    bool journaled = true;
    QString traceFile;
    std::vector<Site> sites;

    QString projectFile(const Site& site) const {
        return QDir(projectFolder).filePath(site.name + ".SK2050");
    }
    QString reportFile(const Site& site) const {
        return QDir(reportFolder).filePath(site.name + ".pdf");
    }
};

// The row as the trace names it: "row 2 Office", "row 3".
QString rowLabel(const Site& site) {
    const QString row = QString("row %1").arg(site.row);
    return site.name == QString::number(site.row) ? row : row + ' ' + site.name;
}

// The row as the messages name it, in the language of the run.
QString rowText(const Site& site) {
    const QString number = QString::number(site.row);
    return site.name == number ? CliText("CLI_ROW", number)
                               : CliText("CLI_ROW_NAMED", number, site.name);
}

void tell(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// A line from standard input; nothing at its end or on Ctrl+C.
std::optional<QString> readAnswer() {
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (!::isatty(STDIN_FILENO)) tell("\n"); // the answer was not echoed
    if (!read || interruptRequested()) return std::nullopt;
    return QString::fromUtf8(line).trimmed().toLower();
}

// Waits until the installer has connected the row's device; false to stop.
bool waitForDevice(const Batch& batch, const Site& site) {
    if (batch.assumeYes) return true;
    tell(CliText("CLI_PROVISION_CONNECT", rowText(site)) + ' ');
    return readAnswer().has_value();
}

// A failed row is retried or skipped as the installer answers; with --yes it
// stays failed and the batch goes on.
AfterFailure askAfterFailure(const Batch& batch, const Site& site, const QString& failure) {
    if (batch.assumeYes) return AfterFailure::KeepFailed;
    fail(ExitFailed, rowText(site) + ": " + failure);
    for (;;) {
        tell(CliText("CLI_PROVISION_RETRY", rowText(site)) + ' ');
        const auto answer = readAnswer();
        if (!answer || *answer == "q") return AfterFailure::Stop;
        if (*answer == "r" || answer->isEmpty()) return AfterFailure::Retry;
        if (*answer == "s") return AfterFailure::Skip;
    }
}

// Saves the row's project file and report once its device holds it; why
// not, if not.
QString saveRowFiles(const Batch& batch, const Site& site) {
    const QString project = batch.projectFile(site);
    if (const Status saved = WriteProjectFile(project, site.model); !saved.ok())
        return failureText(saved.failure());
    if (batch.reportFolder.isEmpty()) return {};
    const QString report = batch.reportFile(site);
    const ReportPages pages = LayOutReport({site.model, RunTexts(), {}});
    if (const Status saved = WriteReportPdf(report, pages, QFileInfo(project).fileName());
        !saved.ok())
        return failureText(saved.failure());
    return {};
}

// Writes the row's configuration, reads it back to compare, journals the
// write and saves the row's files; why not, if not. `trace` collects the
// wire of every row.
QString provisionRow(const Batch& batch, const Site& site, QByteArray& trace) {
    SerialPortDriver port;
    port.setPortName(batch.port.toStdString());
    TerminalTransfer transfer(RunTexts(), true);
    if (!batch.traceFile.isEmpty()) transfer.traceInto(batch.traceFile);
    const TransferResult written =
        WriteDevice(site.model, WorkCode, port, transfer.environment, true);
    if (transfer.trace) {
        trace += "# " + rowLabel(site).toUtf8() + '\n' +
                 QByteArray::fromStdString(transfer.trace->text());
        if (!SaveAtomically(batch.traceFile, trace).ok())
            warn(CliText("CLI_TRACE_NOT_WRITTEN", batch.traceFile));
    }
    journalOperation(batch.journaled,
                     {JournalOperation::Write,
                      batch.port,
                      {},
                      std::string(written.failedStep.key),
                      batch.projectFile(site)},
                     &site.model, RunTexts());
    if (!written.succeeded()) return transferFailureText(written, batch.port, transfer.view);
    return saveRowFiles(batch, site);
}

// Reads the table of sites and builds every row; the failure is told.
std::optional<std::vector<Site>> loadSites(const QString& tablePath,
                                           const ConfigurationModel& templateModel) {
    const auto bytes = ReadInputFile(tablePath, {MaxCsvTableSize, "FILE_ERR_TOO_LARGE_SITES"});
    if (!bytes.ok()) {
        fail(ExitFailed, static_cast<const Failure&>(bytes.failure()));
        return std::nullopt;
    }
    const auto table = ParseCsv(*bytes);
    if (!table.ok()) {
        const CsvFailure& bad = table.failure();
        const QString line = QString::number(bad.line);
        const QString reason = KeyedTextIn(bad.reason, RunTexts());
        if (bad.column > 0)
            fail(ExitBadInput, CliText("CLI_CSV_FIELD_FAILURE", tablePath, line,
                                       QString::number(bad.column), reason));
        else if (bad.line > 0)
            fail(ExitBadInput, CliText("CLI_CSV_LINE_FAILURE", tablePath, line, reason));
        else
            fail(ExitBadInput, tablePath + ": " + reason);
        return std::nullopt;
    }
    auto sites = BuildSites(templateModel, *table);
    if (!sites.ok()) {
        fail(ExitBadInput, tablePath + ": " + DescribeSiteFailure(sites.failure(), RunTexts()));
        return std::nullopt;
    }
    for (const Site& site : *sites)
        for (const JsonWarning& warning : site.warnings)
            warn(QString("%1: %2: %3: %4")
                     .arg(tablePath, rowText(site), warning.path,
                          KeyedTextIn(warning.message, RunTexts())));
    return std::move(*sites);
}

// The folder exists (made when missing) and takes every file of the batch.
bool prepareFolder(const QString& folder, const std::vector<Site>& sites,
                   const std::function<QString(const Site&)>& fileOf) {
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        fail(ExitFailed, CliText("CLI_FOLDER_NOT_MADE", folder));
        return false;
    }
    for (const Site& site : sites) {
        if (const Status usable = CheckOutputTarget(fileOf(site)); !usable.ok()) {
            fail(ExitFailed, usable.failure());
            return false;
        }
    }
    return true;
}

// Everything the batch needs, checked before any device is touched; the exit
// code of the failure otherwise.
std::variant<Batch, int> prepareBatch(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const auto& option :
         {PortOption, OutputOption, ReportsOption, YesOption, JournalOption, TraceOption})
        parser.addOption(option);
    if (!parseCommandLine(parser, "provision", arguments, 2)) return ExitBadInput;
    if (parser.value(PortOption).isEmpty())
        return fail(ExitBadInput, CliText("CLI_PORT_MISSING", "provision"));
    const auto journaled = journalWanted(parser, "provision");
    if (!journaled) return ExitBadInput;
    Batch batch;

    const QString templatePath = parser.positionalArguments().at(0);
    const QString tablePath = parser.positionalArguments().at(1);
    std::vector<JsonWarning> warnings;
    const auto templateModel =
        LoadConfiguration(templatePath, FileKindFromName(templatePath), &warnings);
    if (!templateModel.ok()) return failLoading(templateModel.failure());
    for (const JsonWarning& warning : warnings)
        warn(templatePath + ": " + warning.path + ": " + KeyedTextIn(warning.message, RunTexts()));
    auto sites = loadSites(tablePath, *templateModel);
    if (!sites) return ExitBadInput;

    batch.port = parser.value(PortOption);
    batch.projectFolder = parser.isSet(OutputOption) ? parser.value(OutputOption)
                                                     : QFileInfo(tablePath).absolutePath();
    batch.reportFolder = parser.value(ReportsOption);
    // Reports are painted, which needs the program started for painting.
    if (!batch.reportFolder.isEmpty() &&
        !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail(ExitFailed, CliText("CLI_NOT_STARTED_FOR_PAINTING", "provision"));
    batch.assumeYes = parser.isSet(YesOption);
    batch.journaled = *journaled;
    batch.traceFile = traceFileOf(parser);
    batch.sites = std::move(*sites);
    if (!prepareFolder(batch.projectFolder, batch.sites,
                       [&](const Site& s) { return batch.projectFile(s); }))
        return ExitFailed;
    if (!batch.reportFolder.isEmpty() &&
        !prepareFolder(batch.reportFolder, batch.sites,
                       [&](const Site& s) { return batch.reportFile(s); }))
        return ExitFailed;
    if (!batch.traceFile.isEmpty()) {
        if (const Status usable = CheckOutputTarget(batch.traceFile); !usable.ok())
            return fail(ExitFailed, usable.failure());
    }
    return batch;
}

// One line on standard output per row as it ends.
void printRow(const Batch& batch, const Site& site, SiteState state, const QString& failure) {
    const QString row = rowText(site);
    QString line;
    switch (state) {
    case SiteState::Done:
        line = batch.reportFolder.isEmpty()
                   ? CliText("CLI_ROW_DONE", row, batch.projectFile(site))
                   : CliText("CLI_ROW_DONE_REPORT", row, batch.projectFile(site),
                             batch.reportFile(site));
        break;
    case SiteState::Failed:
        line = CliText("CLI_ROW_FAILED", row, failure);
        break;
    case SiteState::Skipped:
        line = CliText("CLI_ROW_SKIPPED", row, failure);
        break;
    case SiteState::NotStarted:
        return;
    }
    printOut((line + '\n').toUtf8());
}

// The rows in each state, and how many.
void printSummary(const Batch& batch, const std::vector<SiteState>& states) {
    const std::pair<SiteState, std::string_view> groups[] = {
        {SiteState::Done, "CLI_SUMMARY_DONE"},
        {SiteState::Failed, "CLI_SUMMARY_FAILED"},
        {SiteState::Skipped, "CLI_SUMMARY_SKIPPED"},
        {SiteState::NotStarted, "CLI_SUMMARY_NOT_STARTED"}};
    QString summary;
    for (const auto& [state, key] : groups) {
        QStringList rows;
        for (std::size_t k = 0; k < states.size(); ++k)
            if (states[k] == state) rows << QString::number(batch.sites[k].row);
        if (rows.isEmpty() && state == SiteState::NotStarted) continue;
        summary += CliText(key, QString::number(rows.size()));
        if (!rows.isEmpty()) summary += ' ' + CliText("CLI_SUMMARY_ROWS", rows.join(", "));
        summary += '\n';
    }
    printOut(summary.toUtf8());
}

} // namespace

int commandProvision(const QStringList& arguments) {
    auto prepared = prepareBatch(arguments);
    if (const int* code = std::get_if<int>(&prepared)) return *code;
    const Batch& batch = std::get<Batch>(prepared);

    catchInterruptRequests();
    QByteArray trace;
    const SiteBatchSteps steps{interruptRequested,
                               [&](const Site& site) { return waitForDevice(batch, site); },
                               [&](const Site& site) { return provisionRow(batch, site, trace); },
                               [&](const Site& site, const QString& failure) {
                                   return askAfterFailure(batch, site, failure);
                               },
                               [&](const Site& site, SiteState state, const QString& failure) {
                                   printRow(batch, site, state, failure);
                               }};
    const std::vector<SiteState> states = RunSiteBatch(batch.sites, steps);
    if (interruptRequested()) warn(CliText("CLI_PROVISION_STOPPED", "provision"));
    printSummary(batch, states);
    for (SiteState state : states)
        if (state != SiteState::Done) return ExitFailed;
    return ExitSuccess;
}

} // namespace skarvion::cli
