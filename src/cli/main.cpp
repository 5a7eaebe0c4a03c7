// skarvion-cli: the configuration tool for scripts and terminals.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"
#include "cli/device_commands.h"
#include "cli/journal_commands.h"

#include <QCoreApplication>

#include <cstring>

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
    QByteArray help = "Usage: skarvion-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const CliCommand& command : Commands())
        help += QString("  %1 %2\n").arg(command.name, -8).arg(command.usage).toUtf8();
    help += "\nFILE arguments ending in .json are JSON configurations, others project files;\n"
            "-o - writes to standard output.\n"
            "Exit codes: 0 success, 1 the operation failed, 2 bad usage or bad input.\n";
    printOut(help);
}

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
bool argumentsAreText(int argc, char* argv[]) {
#ifdef Q_OS_UNIX
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QString::fromLocal8Bit(raw).toLocal8Bit() == raw) continue;
        fail(ExitBadInput, QString("argument %1 (%2) is not UTF-8 text; a file name must be")
                               .arg(i)
                               .arg(escaped(raw)));
        return false;
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return true;
}

int runCommand(QStringList arguments) {
    if (arguments.isEmpty() || arguments.first() == "help" || arguments.first() == "--help" ||
        arguments.first() == "-h") {
        printHelp();
        return arguments.isEmpty() ? ExitBadInput : ExitSuccess;
    }
    const QString name = arguments.takeFirst();
    for (const CliCommand& command : Commands()) {
        if (name != command.name) continue;
        if (!command.run) return fail(ExitBadInput, name + ": this command is not available yet");
        return command.run(arguments);
    }
    return fail(ExitBadInput, "unknown command '" + name + "', see 'skarvion-cli help'");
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
    if (!argumentsAreText(argc, argv)) return ExitBadInput;
    if (argc > 1 && std::strcmp(argv[1], "report") == 0)
        return finishStandardOutput(runPaintingProgram(argc, argv, commandReport));
    if (argc > 1 && std::strcmp(argv[1], "provision") == 0)
        return finishStandardOutput(runPaintingProgram(argc, argv, commandProvision));
    QCoreApplication app(argc, argv);
    return finishStandardOutput(runCommand(app.arguments().mid(1)));
}
