#include "cli/cli_support.h"

#include "locale/failure_message.h"
#include "locale/ini_file.h"
#include "project/atomic_save.h"
#include "project/field_assignment.h"
#include "project/input_file.h"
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
            fail(ExitBadInput, QString("%1: option %2%3 is given more than once")
                                   .arg(command, name.size() == 1 ? "-" : "--", name));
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
        fail(ExitBadInput,
             QString("%1: the output %2 is also an input of the command").arg(command, output));
        return false;
    }
    return true;
}

// A language file is text: single-byte or UTF-8, or UTF-16 with its byte-order
// mark, where NUL bytes belong to the characters.
bool isText(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || !bytes.contains('\0');
}

} // namespace

const QCommandLineOption SetOption("set", "Set one field by its JSON path.", "path=value");

int fail(int code, const QString& message) {
    std::fprintf(stderr, "skarvion-cli: %s\n", oneLine(message).toUtf8().constData());
    return code;
}

QString failureText(const Failure& failure) {
    const LanguageTexts texts;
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
    std::fprintf(stderr, "skarvion-cli: warning: %s\n", oneLine(message).toUtf8().constData());
}

bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, int positional) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{"skarvion-cli " + command} + arguments)) {
        fail(ExitBadInput, command + ": " + parser.errorText());
        return false;
    }
    if (parser.positionalArguments().size() != positional) {
        fail(ExitBadInput, QString("%1: expected %2 file argument(s), see 'skarvion-cli help'")
                               .arg(command)
                               .arg(positional));
        return false;
    }
    return rejectRepeatedOptions(parser, command) && rejectOutputOverInput(parser, command);
}

bool applySetOptions(const QCommandLineParser& parser, const QString& command,
                     ConfigurationModel& model) {
    for (const QString& assignment : parser.values(SetOption)) {
        const qsizetype equals = assignment.indexOf('=');
        if (equals < 0) {
            fail(ExitBadInput,
                 QString("%1: --set %2: expected PATH=VALUE").arg(command, assignment));
            return false;
        }
        const QString path = assignment.left(equals);
        std::vector<JsonWarning> warnings;
        const Status set = SetFieldFromText(model, path, assignment.mid(equals + 1), &warnings);
        if (!set.ok()) {
            const Failure& failure = set.failure();
            fail(ExitBadInput, QString("%1: --set %2: %3")
                                   .arg(command, failure.field.isEmpty() ? path : failure.field,
                                        FailureReason(failure, LanguageTexts())));
            return false;
        }
        for (const JsonWarning& warning : warnings)
            warn(QString("--set %1: %2")
                     .arg(warning.path, KeyedTextIn(warning.message, LanguageTexts())));
    }
    return true;
}

Status applyLanguageOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                           LanguageTexts& texts) {
    if (!parser.isSet(option)) return {};
    const QString path = parser.value(option);
    const auto bytes = ReadInputFile(path, {IniFile::MaxFileSize, "FILE_ERR_TOO_LARGE_LANGUAGE"});
    if (!bytes.ok()) return static_cast<const Failure&>(bytes.failure());
    if (!isText(*bytes)) return Failure{{}, path, {}, "is not a text file"};
    const IniFile file =
        IniFile::fromBytes(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (!file.hasSection("Language") && !file.hasSection("Menu"))
        return Failure{{}, path, {}, "holds no language texts (no [Language] or [Menu] section)"};
    texts.applyLanguageProfile(file, QString());
    return {};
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
