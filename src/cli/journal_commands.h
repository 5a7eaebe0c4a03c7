#pragma once

// The journal of device operations on the command line: listing entries,
// restoring the configuration of one, and the journal the device commands
// record into.

#include "journal/journal.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace skarvion::cli {

int commandJournal(const QStringList& arguments);

// "--journal on|off" of the device commands.
extern const QCommandLineOption JournalOption;

// Whether the command records its operation; nothing on a bad value (the
// error is printed).
std::optional<bool> journalWanted(const QCommandLineParser& parser, const QString& command);

// The settings of the program's journal; a password the server wants is asked
// on the terminal.
JournalSettings programJournalSettings();
JournalPasswordPrompt terminalPasswordPrompt();

} // namespace skarvion::cli
