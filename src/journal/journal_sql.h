#pragma once

// What the journal's SQL needs to know of the two databases it runs on, and
// the journal status of a database error.

#include "journal/journal_status.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace skarvion {

inline constexpr const char* SqliteDriver = "QSQLITE";
inline constexpr const char* PostgreSqlDriver = "QPSQL";

bool IsSqlite(const QSqlDatabase& database);

// The status a database error stands for, with the database's words.
JournalResult JournalFailure(const QSqlDatabase& database, const QSqlError& error);

// Runs one statement; the failure as a journal result.
JournalResult RunStatement(QSqlDatabase& database, const QString& sql);

// Opens a write transaction: SQLite takes the write lock at once, so a
// database another program holds fails here rather than halfway through.
JournalResult BeginWrite(QSqlDatabase& database);
JournalResult CommitWrite(QSqlDatabase& database);
void RollBack(QSqlDatabase& database);

} // namespace skarvion
