// skarvion-cli journal: the entries of the journal, newest first, and the
// configuration an entry carried.

#include "cli/journal_commands.h"

#include "cli/cli_support.h"
#include "cli/hidden_input.h"

#include "journal/journal_recording.h"
#include "locale/failure_message.h"
#include "locale/language_texts.h"
#include "locale/preferences.h"
#include "model/windows1251.h"
#include "project/configuration_loading.h"
#include "project/model_json.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace skarvion::cli {

// The default is "on". journalWanted rejects any value other than "on" and "off".
const QCommandLineOption JournalOption("journal", "Record the operation in the journal (on, off).",
                                       "on|off", "on");

namespace {

const QCommandLineOption ObjectOption("object", "Entries of one object number.", "number");
const QCommandLineOption SinceOption("since", "Entries from this date (YYYY-MM-DD) on.", "date");
const QCommandLineOption UntilOption("until", "Entries up to this date (YYYY-MM-DD).", "date");
const QCommandLineOption JsonOption("json", "The entries as a JSON array.");
// This one belongs to "journal show" only: a project or JSON file, with standard output when it is
// absent or "-".
const QCommandLineOption OutputOption({"o", "output"}, "Output project or JSON file.", "file");

enum class DateEdge { Start, End };

// A day is local time from its start to its end; a time with a zone or "Z"
// is taken as it is, one without as local time.
std::optional<QDateTime> parseDate(const QString& text, DateEdge edge) {
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // The length check keeps only a bare YYYY-MM-DD on this path. The day widens to its first or
    // last moment in local time, so --until of a day includes all of that day.
    if (day.isValid() && text.size() == 10)
        return edge == DateEdge::Start ? day.startOfDay() : day.endOfDay();
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A date-time is returned exactly as parsed, not widened to the edge of its day.
    if (time.isValid()) return time;
    return std::nullopt;
}

bool readDate(const QCommandLineParser& parser, const QCommandLineOption& option, DateEdge edge,
              std::optional<QDateTime>& date) {
    // An unset option leaves `date` untouched and counts as success. A bad value prints an error
    // naming the option's first name and the text that was given.
    if (!parser.isSet(option)) return true;
    const QString text = parser.value(option);
    date = parseDate(text, edge);
    if (date) return true;
    fail(ExitBadInput, CliText("CLI_JOURNAL_NOT_A_DATE", "journal", option.names().first(), text));
    return false;
}

std::optional<JournalFilter> readFilter(const QCommandLineParser& parser) {
    JournalFilter filter;
    if (parser.isSet(ObjectOption)) {
        const QString object = parser.value(ObjectOption).trimmed();
        // A value that is blank after trimming is rejected instead of being taken as no filter.
        if (object.isEmpty()) {
            fail(ExitBadInput, CliText("CLI_JOURNAL_OBJECT_EMPTY", "journal"));
            return std::nullopt;
        }
        filter.object = object;
    }
    if (!readDate(parser, SinceOption, DateEdge::Start, filter.since) ||
        !readDate(parser, UntilOption, DateEdge::End, filter.until))
        return std::nullopt;
    // Only since after until is rejected. Equal bounds pass, so the same day given to both covers
    // that whole day.
    if (filter.since && filter.until && *filter.since > *filter.until) {
        fail(ExitBadInput, CliText("CLI_JOURNAL_SINCE_AFTER_UNTIL", "journal"));
        return std::nullopt;
    }
    return filter;
}

int journalFailure(const Journal& journal, const JournalResult& result, const QString& command) {
    return fail(ExitFailed,
                command + ": " + JournalProblemText(result, journal.location(), RunTexts()));
}

QString resultText(const JournalEntry& entry, const LanguageTexts& texts) {
    // A finished entry gets the fixed "done" text. Otherwise the stored result is used as a text
    // key, and when the language has no text for it, the raw result is shown.
    if (entry.done()) return uiText(texts, "JOURNAL_RESULT_DONE");
    const QString text = uiText(texts, entry.result.toStdString()).trimmed();
    return text.isEmpty() ? entry.result : text;
}

// One aligned line per entry: id, local time, operation, port, device,
// object, result, file.
QByteArray listingText(const std::vector<JournalEntry>& entries, const LanguageTexts& texts) {
    std::vector<QStringList> rows;
    // widths[i] is the widest cell of column i over all rows. resize fills new columns with zero.
    // For example, ids "9" and "12" give width 2, and the id column is padded to 4.
    std::vector<qsizetype> widths;
    for (const JournalEntry& entry : entries) {
        rows.push_back(
            {QString::number(entry.id), entry.time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"),
             uiText(texts, entry.operation == JournalOperation::Write ? "JOURNAL_OP_WRITE"
                                                                      : "JOURNAL_OP_READ"),
             entry.port, entry.device, entry.object, resultText(entry, texts), entry.file});
        widths.resize(static_cast<std::size_t>(rows.back().size()));
        for (qsizetype i = 0; i < rows.back().size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], rows.back()[i].size());
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[std::size_t(i)] + 2) : row[i];
        out += line.trimmed() + '\n';
    }
    return out.toUtf8();
}

int listEntries(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const auto& option : {ObjectOption, SinceOption, UntilOption, JsonOption})
        parser.addOption(option);
    if (!parseCommandLine(parser, "journal", arguments, 0)) return ExitBadInput;
    const auto filter = readFilter(parser);
    if (!filter) return ExitBadInput;

    // Opening the journal may ask for a password on the terminal; see terminalPasswordPrompt.
    Journal journal(programJournalSettings(), terminalPasswordPrompt());
    const JournalListing listing = journal.list(*filter);
    // A journal that cannot be read is ExitFailed, with the journal's location in the message.
    if (!listing.result.ok()) return journalFailure(journal, listing.result, "journal");
    printOut(parser.isSet(JsonOption) ? JournalEntriesToJson(listing.entries)
                                      : listingText(listing.entries, RunTexts()));
    return ExitSuccess;
}

int showEntry(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(OutputOption);
    if (!parseCommandLine(parser, "journal show", arguments, 1)) return ExitBadInput;
    bool number = false;
    const QString idText = parser.positionalArguments().first();
    // The id must parse as an integer and be positive, so "0", "-3" and "abc" are bad input.
    const qint64 id = idText.toLongLong(&number);
    if (!number || id <= 0)
        return fail(ExitBadInput, CliText("CLI_JOURNAL_NOT_AN_ENTRY", "journal show", idText));

    Journal journal(programJournalSettings(), terminalPasswordPrompt());
    const JournalEntryRead read = journal.entry(id);
    if (!read.result.ok()) return journalFailure(journal, read.result, "journal show");
    // A journal that reads without error but has no entry with this id is also ExitFailed, with
    // its own message.
    if (!read.entry)
        return fail(ExitFailed,
                    CliText("CLI_JOURNAL_NO_ENTRY", "journal show", QString::number(id)));
    // An entry whose stored configuration cannot be rebuilt fails with the reason, in the run's
    // language.
    const auto restored = RestoreConfiguration(*read.entry);
    if (!restored.ok()) {
        return fail(ExitFailed,
                    CliText("CLI_JOURNAL_ENTRY_UNUSABLE", "journal show", QString::number(id),
                            FailureMessage(restored.failure(), RunTexts())));
    }

    const QString output = parser.value(OutputOption);
    if (output.isEmpty() || output == "-") {
        printOut(ModelToJson(*restored));
        return ExitSuccess;
    }
    // Any name that is not a JSON name is saved as a project file; a JSON name gets the JSON text
    // written as it is.
    if (!IsJsonFileName(output)) return saveProject(output, *restored);
    const Status saved = writeOutput(output, ModelToJson(*restored));
    return saved.ok() ? ExitSuccess : fail(ExitFailed, saved.failure());
}

} // namespace

int commandJournal(const QStringList& arguments) {
    // Only an exact first argument "show" selects an entry. Anything else, including no arguments,
    // lists entries, and "show" itself is dropped before parsing.
    if (!arguments.isEmpty() && arguments.first() == "show") return showEntry(arguments.mid(1));
    return listEntries(arguments);
}

std::optional<bool> journalWanted(const QCommandLineParser& parser, const QString& command) {
    const QString value = parser.value(JournalOption);
    // The comparison is exact, so "ON" or "Off" fails with an error naming the command and the
    // value.
    if (value == "on") return true;
    if (value == "off") return false;
    fail(ExitBadInput, CliText("CLI_JOURNAL_ON_OR_OFF", command, value));
    return std::nullopt;
}

JournalSettings programJournalSettings() {
    const auto settings = Preferences::openProgramSettings();
    return ReadJournalSettings(Preferences(*settings));
}

JournalPasswordPrompt terminalPasswordPrompt() {
    // The texts are looked up when the prompt runs, not when it is made. "%s" becomes user@host,
    // and the answer is nothing when standard input is not a terminal.
    return [](const JournalSettings& settings) -> std::optional<QString> {
        return ReadHiddenLine(uiText(RunTexts(), "JOURNAL_PASSWORD")
                                  .replace("%s", settings.user + '@' + settings.host));
    };
}

} // namespace skarvion::cli
