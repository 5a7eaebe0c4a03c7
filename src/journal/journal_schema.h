#pragma once

// The journal's tables and their migrations. A table `journal_schema` holds
// the version the database is at; each migration brings it one version on,
// inside the write transaction that records the new version.

#include "journal/journal_status.h"

#include <QSqlDatabase>

namespace skarvion {

// The version this program writes.
inline constexpr int JournalSchemaVersion = 2;

struct SchemaState {
    JournalResult result;
    int version = 0; // the version the database is at afterwards
};

// Brings the database to `target` (never back). A database at a newer
// version than the program knows is left as it is, with status Newer.
SchemaState MigrateJournal(QSqlDatabase& database, int target = JournalSchemaVersion);

// The version the database is at; 0 for a database without the journal.
SchemaState JournalSchemaOf(QSqlDatabase& database);

} // namespace skarvion
