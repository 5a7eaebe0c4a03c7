#pragma once

// The device commands of skarvion-cli: ports, read and write.

#include "locale/language_texts.h"
#include "model/configuration_model.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace skarvion::cli {

// --trace FILE, taken by every command that talks to a device.
extern const QCommandLineOption TraceOption;
// The trace file a command was given, or nothing.
QString traceFileOf(const QCommandLineParser& parser);

int commandPorts(const QStringList& arguments);
int commandRead(const QStringList& arguments);
int commandWrite(const QStringList& arguments);

// Reads the configuration a device holds, as `read` does, decoded over
// `start` (the fields the device does not hold keep its values): progress on
// standard error, the operation recorded in the journal when `journaled`
// (with `projectFile` as its file). Nothing when the read failed; the failure
// has been told on standard error. With a `traceFile` the wire is traced into
// it (a trace that cannot be written fails the read).
std::optional<ConfigurationModel> readDevice(const QString& port, const LanguageTexts& texts,
                                             bool journaled, const QString& projectFile,
                                             ConfigurationModel start,
                                             const QString& traceFile = {});

} // namespace skarvion::cli
