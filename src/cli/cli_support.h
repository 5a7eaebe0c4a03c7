#pragma once

// What the commands of skarvion-cli share: exit codes, one-line errors,
// argument parsing, the language option, and writing results to a file or to
// standard output.

#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/result.h"
#include "project/configuration_loading.h"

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

// The failure in the built-in texts, naming its file.
QString failureText(const Failure& failure);

// Prints the failure (failureText) and returns `code`.
int fail(int code, const Failure& failure);

// Prints why a configuration could not be loaded and returns the exit code
// for it: bad input for JSON that cannot be taken, a failure otherwise.
int failLoading(const LoadFailure& failure);

// Prints "skarvion-cli: warning: message" on standard error.
void warn(const QString& message);

// Parses a command's arguments; on a usage error prints it and returns false.
// `positional` is the number of file arguments the command takes. An option
// given twice (other than --set) is a usage error, and so is an output (-o) that names one of
// the command's inputs (its file arguments and --language).
bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, int positional);

// --set PATH=VALUE, taken by new, import and write as often as wanted.
extern const QCommandLineOption SetOption;

// Sets the fields the --set options name, in the order given (see
// SetFieldFromText), telling the warnings. A bad value or a path that names
// no field is told naming the path, and the result is false.
bool applySetOptions(const QCommandLineParser& parser, const QString& command,
                     ConfigurationModel& model);

// Reads the language file the option names, if it is given, into the texts.
// A file that cannot be read, is not text or holds no language texts fails.
Status applyLanguageOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                           LanguageTexts& texts);

// Writes bytes to the output the user named: standard output for "-" (whose
// failure is told when the run ends, see finishStandardOutput), else the
// file, as SaveAtomically writes it.
Status writeOutput(const QString& output, const QByteArray& bytes);

// Writes the model as a project file to the output, reporting a failure as
// an exit code; print information too long for a project file is bad input.
int saveProject(const QString& output, const ConfigurationModel& model);

} // namespace skarvion::cli
