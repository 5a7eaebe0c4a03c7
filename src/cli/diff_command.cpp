// The diff command: two configurations, or one and the device's, field by field.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"
#include "cli/device_commands.h"
#include "cli/journal_commands.h"

#include "editor/field_names.h"
#include "project/model_diff.h"

#include <algorithm>

namespace skarvion::cli {

namespace {

const QCommandLineOption LabelsOption("labels", "Name each field as the window does.");
const QCommandLineOption PortOption("port", "Compare with the device on this serial port.", "port");

// Each line names the field by its JSON path or, with --labels, as the window does.
QByteArray differenceLines(const std::vector<FieldChange>& changes, bool labels,
                           const LanguageTexts& texts) {
    QByteArray out;
    for (const FieldChange& change : changes) {
        const QString line = labels ? DescribeFieldChange(change, texts)
                                    : change.path + ": " + change.valueA + " -> " + change.valueB;
        out += (line + '\n').toUtf8();
    }
    return out;
}

} // namespace

// Exit 0 when equal, 1 when they differ, 2 when a file or the device cannot be
// read, as diff does, so that trouble is never taken for a difference.
int commandDiff(const QStringList& arguments) {
    const QList<QCommandLineOption> options{LabelsOption, PortOption, JournalOption, TraceOption};
    QCommandLineParser parser;
    parser.addOptions(options);
    // With --port the device stands in for the second file.
    QCommandLineParser probe;
    probe.addOptions(options);
    probe.addOption(LanguageOption);
    probe.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool fromDevice =
        probe.parse(QStringList{"skarvion-cli diff"} + arguments) && probe.isSet(PortOption);
    if (!parseCommandLine(parser, "diff", arguments, fromDevice ? 1 : 2)) return ExitBadInput;
    const auto journaled = journalWanted(parser, "diff");
    if (!journaled) return ExitBadInput;
    if (fromDevice && parser.value(PortOption).isEmpty())
        return fail(ExitBadInput, CliText("CLI_PORT_MISSING", "diff"));
    if (!fromDevice && parser.isSet(TraceOption))
        return fail(ExitBadInput, CliText("CLI_TRACE_WITHOUT_PORT", "diff"));
    const LanguageTexts& texts = RunTexts();

    const QStringList files = parser.positionalArguments();
    const auto a = LoadConfiguration(files[0]);
    if (!a.ok()) return fail(ExitBadInput, a.failure());
    ConfigurationModel b;
    if (fromDevice) {
        // Decoded over the file's configuration, as the window reads over the
        // open project, so what the device does not hold (print information,
        // phone names) is no difference.
        const auto read = readDevice(parser.value(PortOption), texts, *journaled, files[0], *a,
                                     traceFileOf(parser));
        if (!read) return ExitBadInput;
        b = *read;
    } else {
        const auto loaded = LoadConfiguration(files[1]);
        if (!loaded.ok()) return fail(ExitBadInput, loaded.failure());
        b = *loaded;
    }

    // Against a device only what it holds counts, so a site that was written
    // the file compares equal.
    const std::vector<FieldChange> changes = fromDevice ? DiffWithDevice(*a, b) : DiffModels(*a, b);
    // Like diff, trouble is 2, so that it is not read as "they differ".
    if (!printOut(differenceLines(changes, parser.isSet(LabelsOption), texts)) &&
        standardOutputFailed())
        return ExitBadInput;
    return changes.empty() ? ExitSuccess : ExitFailed;
}

} // namespace skarvion::cli
