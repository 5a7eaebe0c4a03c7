#include "cli/cli_support.h"

#include "locale/failure_message.h"
#include "project/atomic_save.h"
#include "project/field_assignment.h"
#include "project/project_file.h"

#include <QFileInfo>

#include <cstdio>

namespace skarvion::cli {

namespace {

// Messages go on one line, whatever breaks the texts hold.
QString oneLine(QString text) {
    text.replace("\r\n", " ");
    text.replace('\n', ' ');
    text.replace('\r', ' ');
    return text.simplified();
}

// An option given twice leaves the reader to guess which one counts; --set
// is the one meant to be given many times.
bool rejectRepeatedOptions(const QCommandLineParser& parser, const QString& command) {
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        if (name == SetOption.names().first()) continue;
        if (names.count(name) > 1 || parser.values(name).size() > 1) {
            fail(ExitBadInput,
                 CliText("CLI_OPTION_REPEATED", command, (name.size() == 1 ? "-" : "--") + name));
            return false;
        }
    }
    return true;
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// An output that names an input would be replaced by what was read from it.
bool rejectOutputOverInput(const QCommandLineParser& parser, const QString& command) {
    const QStringList names = parser.optionNames();
    if (!names.contains("o") && !names.contains("output")) return true;
    const QString output = parser.value(names.contains("o") ? "o" : "output");
    QStringList inputs = parser.positionalArguments();
    if (names.contains("language")) inputs.append(parser.value("language"));
    for (const QString& input : inputs) {
        if (output == StandardOutputName || !sameFile(output, input)) continue;
        fail(ExitBadInput, CliText("CLI_OUTPUT_IS_INPUT", command, output));
        return false;
    }
    return true;
}

// The quoted name in a parser error of Qt ("Missing value after '--port'.").
QString quotedName(const QString& error) {
    return error.section('\'', 1, 1);
}

// The parser's error in the language of the run. Qt words it in English
// only, so the kinds it has are told with texts of their own.
QString parserError(const QCommandLineParser& parser, const QString& command) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1) return CliText("CLI_UNKNOWN_OPTION", command, unknown.first());
    if (unknown.size() > 1) return CliText("CLI_UNKNOWN_OPTIONS", command, unknown.join(", "));
    const QString error = parser.errorText();
    if (error.startsWith("Missing value after"))
        return CliText("CLI_MISSING_VALUE", command, quotedName(error));
    if (error.startsWith("Unexpected value after"))
        return CliText("CLI_UNEXPECTED_VALUE", command, quotedName(error));
    return command + ": " + error;
}

} // namespace

const QCommandLineOption SetOption("set", "Set one field by its JSON path.", "path=value");

int fail(int code, const QString& message) {
    std::fprintf(stderr, "skarvion-cli: %s\n", oneLine(message).toUtf8().constData());
    return code;
}

QString failureText(const Failure& failure) {
    const LanguageTexts& texts = RunTexts();
    QString message = FailureMessage(failure, texts);
    // A language text without a place for the file name gets it in front.
    const bool namesSubject = failure.key.empty() || uiText(texts, failure.key).contains("%s");
    if (!namesSubject && !failure.subject.isEmpty()) message = failure.subject + ": " + message;
    return message;
}

int fail(int code, const Failure& failure) {
    return fail(code, failureText(failure));
}

int failLoading(const LoadFailure& failure) {
    return fail(failure.reason == LoadFailure::Reason::InvalidJson ? ExitBadInput : ExitFailed,
                failure);
}

void warn(const QString& message) {
    std::fprintf(stderr, "skarvion-cli: %s\n",
                 oneLine(CliText("CLI_WARNING", message)).toUtf8().constData());
}

bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, int positional) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(LanguageOption); // read before the command runs, see UseLanguageFile
    if (!parser.parse(QStringList{"skarvion-cli " + command} + arguments)) {
        fail(ExitBadInput, parserError(parser, command));
        return false;
    }
    if (parser.positionalArguments().size() != positional) {
        fail(ExitBadInput, CliText("CLI_ARGUMENT_COUNT", command, QString::number(positional)));
        return false;
    }
    return rejectRepeatedOptions(parser, command) && rejectOutputOverInput(parser, command);
}

bool applySetOptions(const QCommandLineParser& parser, const QString& command,
                     ConfigurationModel& model) {
    for (const QString& assignment : parser.values(SetOption)) {
        const qsizetype equals = assignment.indexOf('=');
        if (equals < 0) {
            fail(ExitBadInput, CliText("CLI_SET_NOT_ASSIGNMENT", command, assignment));
            return false;
        }
        const QString path = assignment.left(equals);
        std::vector<JsonWarning> warnings;
        const Status set = SetFieldFromText(model, path, assignment.mid(equals + 1), &warnings);
        if (!set.ok()) {
            const Failure& failure = set.failure();
            fail(ExitBadInput, QString("%1: --set %2: %3")
                                   .arg(command, failure.field.isEmpty() ? path : failure.field,
                                        FailureReason(failure, RunTexts())));
            return false;
        }
        for (const JsonWarning& warning : warnings)
            warn(QString("--set %1: %2")
                     .arg(warning.path, KeyedTextIn(warning.message, RunTexts())));
    }
    return true;
}

Status writeOutput(const QString& output, const QByteArray& bytes) {
    if (output != StandardOutputName) return SaveAtomically(output, bytes);
    printOut(bytes); // a failure is told once, when the run ends
    return {};
}

int saveProject(const QString& output, const ConfigurationModel& model) {
    if (const Status room = CheckProjectFileRoom(model); !room.ok())
        return fail(ExitBadInput, room.failure());
    const Status saved = writeOutput(output, ProjectFileBytes(model));
    return saved.ok() ? ExitSuccess : fail(ExitFailed, saved.failure());
}

} // namespace skarvion::cli
