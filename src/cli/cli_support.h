#pragma once

// What the commands of skarvion-cli share: exit codes, one-line errors,
// argument parsing, and writing results to a file or to standard output.

#include "model/configuration_model.h"
#include "model/result.h"
#include "project/configuration_loading.h"

#include "cli/run_language.h"
#include "cli/standard_output.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace skarvion::cli {

enum ExitCode { ExitSuccess = 0, ExitFailed = 1, ExitBadInput = 2 };

// The output name that stands for standard output.
inline constexpr const char* StandardOutputName = "-";

// Prints "skarvion-cli: message" on standard error and returns `code`.
int fail(int code, const QString& message);

// The failure in the language of the run, naming its file.
QString failureText(const Failure& failure);

// Prints the failure (failureText) and returns `code`.
int fail(int code, const Failure& failure);

// Prints why a configuration could not be loaded and returns the exit code
// for it: bad input for JSON that cannot be taken, a failure otherwise.
int failLoading(const LoadFailure& failure);

// Prints "skarvion-cli: warning: message" on standard error (the word in the
// language of the run).
void warn(const QString& message);

// Parses a command's arguments; on a usage error prints it and returns false.
// `positional` is the number of file arguments the command takes. An option
// given twice (other than --set) is a usage error, and so is an output (-o) that names one of
// the command's inputs (its file arguments and --language). Every command
// takes --language (LanguageOption), which the run has read already.
bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, int positional);

// --set PATH=VALUE, taken by new, import and write as often as wanted.
extern const QCommandLineOption SetOption;

// Sets the fields the --set options name, in the order given (see
// SetFieldFromText), telling the warnings. A bad value or a path that names
// no field is told naming the path, and the result is false.
bool applySetOptions(const QCommandLineParser& parser, const QString& command,
                     ConfigurationModel& model);

// Writes bytes to the output the user named: standard output for "-" (whose
// failure is told when the run ends, see finishStandardOutput), else the
// file, as SaveAtomically writes it.
Status writeOutput(const QString& output, const QByteArray& bytes);

// Writes the model as a project file to the output, reporting a failure as
// an exit code; print information too long for a project file is bad input.
int saveProject(const QString& output, const ConfigurationModel& model);

} // namespace skarvion::cli
