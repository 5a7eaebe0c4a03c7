// The summary command: the summaries of the settings tree as text.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"

#include "locale/failure_message.h"
#include "summary/summary_sections.h"

namespace skarvion::cli {

int commandSummary(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption section("section", "One summary only.", "name");
    const QCommandLineOption markup("markup", "Lines exactly as the formatted list receives them.");
    parser.addOption(section);
    parser.addOption(markup);
    // Exactly one positional argument is expected: the configuration file.
    if (!parseCommandLine(parser, "summary", arguments, 1)) return ExitBadInput;

    std::optional<std::string> sectionName;
    if (parser.isSet(section)) {
        sectionName = parser.value(section).toStdString();
        // The section name is checked before the file is loaded, so an unknown name fails as bad
        // input without reading the file.
        if (const Status known = CheckSummarySection(*sectionName); !known.ok())
            return fail(ExitBadInput, "summary: " + FailureReason(known.failure(), RunTexts()));
    }

    const auto loaded = LoadConfiguration(parser.positionalArguments().first());
    if (!loaded.ok()) return failLoading(loaded.failure());
    const auto text = SummaryText(*loaded, RunTexts(), sectionName, parser.isSet(markup));
    // A summary that cannot be made is also bad input, not a failure of the run.
    if (!text.ok())
        return fail(ExitBadInput, "summary: " + FailureReason(text.failure(), RunTexts()));

    QByteArray out;
    for (const std::string& line : *text)
        out += QByteArray::fromStdString(line) + '\n';
    // The result is not checked here: a failed write is kept by printOut and reported when the run
    // ends, through finishStandardOutput.
    printOut(out);
    return ExitSuccess;
}

} // namespace skarvion::cli
