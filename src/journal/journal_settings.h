#pragma once

// Where the journal is kept: an SQLite file in the user's data folder, or a
// PostgreSQL database a team shares. The password of a shared database is
// never stored: it comes from the environment or from a prompt.

#include "locale/preferences.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace skarvion {

enum class JournalBackend : std::uint8_t { SQLite, PostgreSQL };

struct JournalSettings {
    JournalBackend backend = JournalBackend::SQLite;
    QString file; // SQLite: the database file; empty for DefaultJournalFile()
    QString host; // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    // How long a database another program holds is waited for before the
    // operation goes on without being journaled.
    int waitMs = 1500;

    bool operator==(const JournalSettings&) const = default;
};

// The environment variable that may hold the password of a shared database.
inline constexpr const char* JournalPasswordVariable = "SKARVION_JOURNAL_PASSWORD";

// Asks the user for the password of a shared database; nothing when the user
// declines.
using JournalPasswordPrompt = std::function<std::optional<QString>(const JournalSettings&)>;

// journal.sqlite in the program's data folder (the application data location
// of its organisation and application, whichever program asks, so the window
// and the command-line tool share one journal).
QString DefaultJournalFile();

// The journal settings among the preferences; absent values keep the defaults.
JournalSettings ReadJournalSettings(const Preferences& preferences);
void WriteJournalSettings(const JournalSettings& settings, Preferences& preferences);

} // namespace skarvion
