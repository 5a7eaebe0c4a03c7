/*
 * Maps database errors from the two drivers to journal statuses and wraps write transactions.
 * IsSqlite picks the path in each function: SQLite errors are sorted by their numeric native code,
 * and other errors by their SQLSTATE text. BeginWrite, CommitWrite and RollBack pair up. On SQLite
 * they send the transaction statements as SQL; otherwise they use QSqlDatabase's transaction
 * calls. A failed commit is rolled back before its failure is returned.
 */
#include "journal/journal_sql.h"

namespace skarvion {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteCorrupt = 11,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26,
};

JournalStatus sqliteStatus(int code) {
    // The primary code is taken from the low byte, so 261 masks to 5 and reads as Locked; a code
    // that is not a number converts to 0 and ends in Unavailable.
    switch (code & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return JournalStatus::Locked;
    case SqliteReadOnly:
        return JournalStatus::ReadOnly;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return JournalStatus::Damaged;
    case SqliteCantOpen:
    default:
        return JournalStatus::Unavailable;
    }
}

// PostgreSQL's SQLSTATE: lock and deadlock waits, data corruption, rights.
JournalStatus postgreSqlStatus(const QString& state) {
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01"))
        return JournalStatus::Locked;
    // Every SQLSTATE that begins with XX0 counts as damaged.
    if (state.startsWith(QLatin1String("XX0"))) return JournalStatus::Damaged;
    if (state == QLatin1String("42501") || state == QLatin1String("25006"))
        return JournalStatus::ReadOnly;
    return JournalStatus::Unavailable;
}

} // namespace

bool IsSqlite(const QSqlDatabase& database) {
    return database.driverName() == QLatin1String(SqliteDriver);
}

JournalResult JournalFailure(const QSqlDatabase& database, const QSqlError& error) {
    // The database's own message is preferred, and the driver's text is used only when that
    // message is empty.
    QString detail = error.databaseText().trimmed();
    if (detail.isEmpty()) detail = error.driverText().trimmed();
    const QString code = error.nativeErrorCode();
    const JournalStatus status =
        IsSqlite(database) ? sqliteStatus(code.toInt()) : postgreSqlStatus(code);
    return {status, detail};
}

JournalResult RunStatement(QSqlDatabase& database, const QString& sql) {
    QSqlQuery query(database);
    if (query.exec(sql)) return JournalResult::success();
    return JournalFailure(database, query.lastError());
}

JournalResult BeginWrite(QSqlDatabase& database) {
    // SQLite opens the transaction with a statement, and CommitWrite and RollBack close it the
    // same way on the same path.
    if (IsSqlite(database)) return RunStatement(database, QStringLiteral("BEGIN IMMEDIATE"));
    if (database.transaction()) return JournalResult::success();
    return JournalFailure(database, database.lastError());
}

JournalResult CommitWrite(QSqlDatabase& database) {
    const JournalResult result =
        IsSqlite(database)  ? RunStatement(database, QStringLiteral("COMMIT"))
        : database.commit() ? JournalResult::success()
                            : JournalFailure(database, database.lastError());
    // A failed commit is rolled back so no transaction stays open for the next write.
    if (!result.ok()) RollBack(database);
    return result;
}

void RollBack(QSqlDatabase& database) {
    if (IsSqlite(database))
        RunStatement(database, QStringLiteral("ROLLBACK"));
    else
        database.rollback();
}

} // namespace skarvion
