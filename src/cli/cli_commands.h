#pragma once

// The commands of skarvion-cli. Each takes the arguments after its name and
// returns the process exit code.

#include <QStringList>

#include <span>

namespace skarvion::cli {

using CommandFunction = int (*)(const QStringList& arguments);

struct CliCommand {
    const char* name;
    const char* usage;   // the arguments, as shown in the help
    CommandFunction run; // null while the command is not available yet
};

// Every command, in the order the help lists them.
std::span<const CliCommand> Commands();

int commandNew(const QStringList& arguments);
int commandExport(const QStringList& arguments);
int commandImport(const QStringList& arguments);
int commandImage(const QStringList& arguments);
int commandVerify(const QStringList& arguments);
int commandDiff(const QStringList& arguments);
int commandSummary(const QStringList& arguments);
int commandReport(const QStringList& arguments);
int commandProvision(const QStringList& arguments);

// The commands that paint (report; provision with its reports) run in a GUI
// application that this creates in place of the usual one; `run` takes the
// whole command line after the program name.
int runPaintingProgram(int argc, char* argv[], CommandFunction run);

} // namespace skarvion::cli
