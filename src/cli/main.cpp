// skarvion-cli: the configuration tool for scripts and terminals.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"
#include "cli/device_commands.h"
#include "cli/journal_commands.h"
#include "cli/run_language.h"
#include "locale/qt_translation.h"

#include <QCoreApplication>

#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace skarvion::cli {

namespace {

const CliCommand commandTable[] = {
    {"new", "-o FILE [--set PATH=VALUE]...", commandNew},
    {"export", "FILE [-o OUT.json] [--raw]", commandExport},
    {"import", "IN.json -o FILE [--set PATH=VALUE]...", commandImport},
    {"image", "FILE [-o OUT.bin]", commandImage},
    {"verify", "FILE", commandVerify},
    {"summary", "FILE [--section NAME] [--markup] [--language FILE]", commandSummary},
    {"diff", "A B | FILE --port PORT [--labels] [--language FILE] [--journal off] [--trace FILE]",
     commandDiff},
    {"report", "FILE -o OUT.pdf [--language FILE]", commandReport},
    {"ports", "[--json]", commandPorts},
    {"read", "--port PORT -o FILE [--language FILE] [--journal off] [--trace FILE]", commandRead},
    {"write",
     "--port PORT FILE [--set PATH=VALUE]... [--yes] [--no-verify] [--language FILE] [--journal "
     "off] [--trace FILE]",
     commandWrite},
    {"journal", "[--object N] [--since DATE] [--until DATE] [--json] | show ID [-o FILE]",
     commandJournal},
    {"provision",
     "TEMPLATE SITES.csv --port PORT [-o FOLDER] [--reports FOLDER] [--yes] [--language FILE] "
     "[--journal off] [--trace FILE]",
     commandProvision},
};

void printHelp() {
    QString help = CliText("CLI_HELP_USAGE") + "\n\n" + CliText("CLI_HELP_COMMANDS") + '\n';
    for (const CliCommand& command : Commands())
        help += QString("  %1 %2\n").arg(command.name, -8).arg(command.usage);
    help += '\n';
    for (const char* key :
         {"CLI_HELP_FILES", "CLI_HELP_STANDARD_OUTPUT", "CLI_HELP_LANGUAGE", "CLI_HELP_EXIT_CODES"})
        help += CliText(key) + '\n';
    printOut(help.toUtf8());
}

// The first argument that is not text: its position and its bytes as
// escaped() shows them.
struct ArgumentNotText {
    int position = 0;
    QString shown;
};
std::optional<ArgumentNotText> argumentNotText;

#ifdef Q_OS_UNIX
// The argument with every byte outside ASCII written as \xNN.
QString escaped(const QByteArray& argument) {
    QString text;
    for (char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x80 ? QString(QChar(byte)) : "\\x" + QString::number(byte, 16).toUpper();
    }
    return text;
}
#endif

// The arguments reach the program as bytes, and file names go back to the
// system as the UTF-8 of their text; an argument that is not UTF-8 would name
// another file, so it is refused. (Windows hands over the text itself.)
std::optional<ArgumentNotText> findArgumentNotText(int argc, char* argv[]) {
#ifdef Q_OS_UNIX
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QString::fromLocal8Bit(raw).toLocal8Bit() != raw)
            return ArgumentNotText{i, escaped(raw)};
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return std::nullopt;
}

int runCommand(QStringList arguments) {
    if (argumentNotText) {
        return fail(ExitBadInput,
                    CliText("CLI_ARGUMENT_NOT_UTF8", QString::number(argumentNotText->position),
                            argumentNotText->shown));
    }
    if (arguments.isEmpty() || arguments.first() == "help" || arguments.first() == "--help" ||
        arguments.first() == "-h") {
        printHelp();
        return arguments.isEmpty() ? ExitBadInput : ExitSuccess;
    }
    const QString name = arguments.takeFirst();
    for (const CliCommand& command : Commands()) {
        if (name != command.name) continue;
        if (!command.run) return fail(ExitBadInput, CliText("CLI_COMMAND_NOT_AVAILABLE", name));
        return command.run(arguments);
    }
    return fail(ExitBadInput, CliText("CLI_UNKNOWN_COMMAND", name));
}

// The run's language comes first, so that every message of the run is in it,
// also one about the arguments. A language file that cannot be used stops the
// run: bad input, and for the journal a failure, as its listing always gave.
int startRun(const QStringList& arguments) {
    const auto language = LanguageArgument(arguments);
    // A name that is not text is told as such, in the built-in texts.
    if (language && !language->contains(QChar::ReplacementCharacter)) {
        if (const Status used = UseLanguageFile(*language); !used.ok())
            return fail(arguments.first() == "journal" ? ExitFailed : ExitBadInput, used.failure());
    }
    // What Qt itself words (the JSON reader's reasons) follows the language too.
    skarvion::QtTranslation qtTexts;
    qtTexts.follow(RunTexts().locale());
    return runCommand(arguments);
}

} // namespace

std::span<const CliCommand> Commands() {
    return commandTable;
}

} // namespace skarvion::cli

int main(int argc, char* argv[]) {
    using namespace skarvion::cli;
#ifdef Q_OS_WIN
    // Outputs and messages are the same bytes as on other systems: UTF-8, no
    // CR before each LF; a console shows them as UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    keepRunningWhenTheReaderQuits();
    argumentNotText = findArgumentNotText(argc, argv);
    // The commands that paint start their own application and run from there.
    if (!argumentNotText && argc > 1 &&
        (std::strcmp(argv[1], "report") == 0 || std::strcmp(argv[1], "provision") == 0))
        return finishStandardOutput(runPaintingProgram(argc, argv, startRun));
    QCoreApplication app(argc, argv);
    return finishStandardOutput(startRun(app.arguments().mid(1)));
}
