#pragma once

// What the commands of skarvion-cli share: exit codes, one-line errors,
// argument parsing, the language option and saving project files.

#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/result.h"
#include "project/configuration_loading.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace skarvion::cli {

enum ExitCode { ExitSuccess = 0, ExitFailed = 1, ExitBadInput = 2 };

// Prints "skarvion-cli: message" on standard error and returns `code`.
int fail(int code, const QString& message);

// Prints the failure in the built-in texts, naming its file, and returns `code`.
int fail(int code, const Failure& failure);

// Prints why a configuration could not be loaded and returns the exit code
// for it: bad input for JSON that cannot be taken, a failure otherwise.
int failLoading(const LoadFailure& failure);

// Prints "skarvion-cli: warning: message" on standard error.
void warn(const QString& message);

// Parses a command's arguments; on a usage error prints it and returns false.
// `positional` is the number of file arguments the command takes.
bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, int positional);

// Reads the language file the option names, if it is given, into the texts.
Status applyLanguageOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                           LanguageTexts& texts);

// Writes the model as a project file, reporting a failure as an exit code.
int saveProject(const QString& path, const ConfigurationModel& model);

// Standard output as UTF-8 text or raw bytes.
void printOut(const QByteArray& bytes);

} // namespace skarvion::cli
