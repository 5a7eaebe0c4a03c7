// The summary command: the summaries of the settings tree as text.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"

#include "locale/failure_message.h"
#include "locale/language_texts.h"
#include "summary/summary_sections.h"

namespace skarvion::cli {

int commandSummary(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption section("section", "One summary only.", "name");
    const QCommandLineOption markup("markup", "Lines exactly as the formatted list receives them.");
    const QCommandLineOption language("language", "Texts from a language file.", "file");
    parser.addOption(section);
    parser.addOption(markup);
    parser.addOption(language);
    if (!parseCommandLine(parser, "summary", arguments, 1)) return ExitBadInput;

    std::optional<std::string> sectionName;
    if (parser.isSet(section)) {
        sectionName = parser.value(section).toStdString();
        if (const Status known = CheckSummarySection(*sectionName); !known.ok())
            return fail(ExitBadInput,
                        "summary: " + FailureReason(known.failure(), LanguageTexts()));
    }

    LanguageTexts texts;
    if (const Status applied = applyLanguageOption(parser, language, texts); !applied.ok())
        return fail(ExitBadInput, applied.failure());

    const auto loaded = LoadConfiguration(parser.positionalArguments().first());
    if (!loaded.ok()) return failLoading(loaded.failure());
    const auto text = SummaryText(*loaded, texts, sectionName, parser.isSet(markup));
    if (!text.ok())
        return fail(ExitBadInput, "summary: " + FailureReason(text.failure(), LanguageTexts()));

    QByteArray out;
    for (const std::string& line : *text)
        out += QByteArray::fromStdString(line) + '\n';
    printOut(out);
    return ExitSuccess;
}

} // namespace skarvion::cli
