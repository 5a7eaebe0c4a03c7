#include "cli/cli_support.h"

#include "locale/failure_message.h"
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

} // namespace

int fail(int code, const QString& message) {
    std::fprintf(stderr, "skarvion-cli: %s\n", oneLine(message).toLocal8Bit().constData());
    return code;
}

int fail(int code, const Failure& failure) {
    const LanguageTexts texts;
    QString message = FailureMessage(failure, texts);
    // A language text without a place for the file name gets it in front.
    const bool namesSubject = failure.key.empty() || uiText(texts, failure.key).contains("%s");
    if (!namesSubject && !failure.subject.isEmpty()) message = failure.subject + ": " + message;
    return fail(code, message);
}

int failLoading(const LoadFailure& failure) {
    return fail(failure.reason == LoadFailure::Reason::InvalidJson ? ExitBadInput : ExitFailed,
                failure);
}

void warn(const QString& message) {
    std::fprintf(stderr, "skarvion-cli: warning: %s\n", oneLine(message).toLocal8Bit().constData());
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
    return true;
}

Status applyLanguageOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                           LanguageTexts& texts) {
    if (!parser.isSet(option)) return {};
    const QString path = parser.value(option);
    if (!QFileInfo(path).isFile()) return Failure{{}, path, {}, "no such language file"};
    texts.applyLanguageFile(path, QString());
    return {};
}

int saveProject(const QString& path, const ConfigurationModel& model) {
    const Status saved = WriteProjectFile(path, model);
    return saved.ok() ? ExitSuccess : fail(ExitFailed, saved.failure());
}

void printOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace skarvion::cli
