/*
 * Creates and upgrades the journal's tables on SQLite or PostgreSQL, keeping the version reached
 * in a one-row journal_schema table. MigrateJournal creates that table, opens a write transaction,
 * and migrateLocked locks it, reads the version, runs each pending migration's statements with the
 * dialect placeholders filled in, then records the new version. Any failure inside rolls the whole
 * transaction back. JournalSchemaOf only reads the version and creates nothing, for databases that
 * are listed but not written.
 */
#include "journal/journal_schema.h"

#include "journal/journal_sql.h"

#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <span>

namespace skarvion {

namespace {

// %ID% and %BLOB% stand for the column types that differ between SQLite and
// PostgreSQL.
struct Migration {
    int version;
    std::span<const char* const> statements;
};

// 1: the entries with the configuration each operation carried.
constexpr std::array FirstSchema{
    "CREATE TABLE journal_entries ("
    " id %ID%,"
    " recorded_at BIGINT NOT NULL," // milliseconds since 1970, UTC
    " operation TEXT NOT NULL,"
    " port TEXT NOT NULL,"
    " device TEXT NOT NULL,"
    " object_number TEXT NOT NULL,"
    " result TEXT NOT NULL,"
    " file_name TEXT NOT NULL,"
    " configuration %BLOB%)", // the JSON, compressed
};

// 2: who recorded an entry, now that a team may share the journal, and the
// indexes that list a year's entries of one object at once.
constexpr std::array SharedJournal{
    "ALTER TABLE journal_entries ADD COLUMN workstation TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE journal_entries ADD COLUMN user_name TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX journal_entries_by_object ON journal_entries (object_number, recorded_at, id)",
    "CREATE INDEX journal_entries_by_time ON journal_entries (recorded_at, id)",
};

// Sized by JournalSchemaVersion and kept in ascending version order, since applyMigrations runs
// the migrations in array order.
constexpr std::array<Migration, JournalSchemaVersion> Migrations{{
    {1, FirstSchema},
    {2, SharedJournal},
}};

QString dialectSql(const QSqlDatabase& database, QString sql) {
    const bool sqlite = IsSqlite(database);
    // SQLite gets an auto-incrementing integer key and BLOB, PostgreSQL a BIGSERIAL key and BYTEA.
    sql.replace(QLatin1String("%ID%"), sqlite ? QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT")
                                              : QLatin1String("BIGSERIAL PRIMARY KEY"));
    sql.replace(QLatin1String("%BLOB%"), sqlite ? QLatin1String("BLOB") : QLatin1String("BYTEA"));
    return sql;
}

JournalResult ensureVersionTable(QSqlDatabase& database) {
    // The table is created before BeginWrite, outside the transaction.
    if (database.tables().contains(QStringLiteral("journal_schema")))
        return JournalResult::success();
    return RunStatement(database,
                        QStringLiteral("CREATE TABLE IF NOT EXISTS journal_schema (version INTEGER "
                                       "NOT NULL)"));
}

// Inside the write transaction: a second program migrating the same shared
// database waits here until the first is done.
JournalResult lockVersionTable(QSqlDatabase& database) {
    // SQLite takes no table lock here; PostgreSQL's SHARE ROW EXCLUSIVE conflicts with itself but
    // not with plain reads, so listings go on while a second migrator waits.
    if (IsSqlite(database)) return JournalResult::success();
    return RunStatement(database,
                        QStringLiteral("LOCK TABLE journal_schema IN SHARE ROW EXCLUSIVE MODE"));
}

SchemaState readVersion(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT version FROM journal_schema")))
        return {JournalFailure(database, query.lastError()), 0};
    // An empty table, as right after it is created, reads as version 0.
    return {JournalResult::success(), query.next() ? query.value(0).toInt() : 0};
}

JournalResult setVersion(QSqlDatabase& database, int from, int to) {
    // From 0 the table has no row yet, so one is inserted; afterwards the single row is updated.
    return RunStatement(
        database, from == 0 ? QStringLiteral("INSERT INTO journal_schema (version) "
                                             "VALUES (%1)")
                                  .arg(to)
                            : QStringLiteral("UPDATE journal_schema SET version = %1").arg(to));
}

JournalResult applyMigrations(QSqlDatabase& database, int from, int to) {
    for (const Migration& migration : Migrations) {
        // Only migrations above from and up to to run: from 0 to 2 runs both, from 1 to 2 only
        // SharedJournal.
        if (migration.version <= from || migration.version > to) continue;
        for (const char* statement : migration.statements) {
            const JournalResult result = RunStatement(database, dialectSql(database, statement));
            // The first failing statement stops the run before the version is set, and the caller
            // rolls back.
            if (!result.ok()) return result;
        }
    }
    return setVersion(database, from, to);
}

SchemaState migrateLocked(QSqlDatabase& database, int target) {
    // The version is read only after the lock, so a concurrent migrator's committed change is
    // seen.
    if (JournalResult locked = lockVersionTable(database); !locked.ok()) return {locked, 0};
    const SchemaState current = readVersion(database);
    if (!current.result.ok()) return current;
    // The database's own version is passed as the status detail.
    if (current.version > JournalSchemaVersion)
        return {{JournalStatus::Newer, QString::number(current.version)}, current.version};
    // At or past the target nothing runs, so the version never goes back.
    if (current.version >= target) return current;
    if (JournalResult applied = applyMigrations(database, current.version, target); !applied.ok())
        return {applied, current.version};
    return {JournalResult::success(), target};
}

} // namespace

SchemaState MigrateJournal(QSqlDatabase& database, int target) {
    if (JournalResult created = ensureVersionTable(database); !created.ok()) return {created, 0};
    if (JournalResult begun = BeginWrite(database); !begun.ok()) return {begun, 0};
    SchemaState state = migrateLocked(database, target);
    if (!state.result.ok()) {
        RollBack(database);
        return state;
    }
    // A failed commit reports version 0.
    if (JournalResult committed = CommitWrite(database); !committed.ok()) return {committed, 0};
    return state;
}

SchemaState JournalSchemaOf(QSqlDatabase& database) {
    // Without the version table the database counts as version 0 with success, and nothing is
    // created.
    if (!database.tables().contains(QStringLiteral("journal_schema")))
        return {JournalResult::success(), 0};
    return readVersion(database);
}

} // namespace skarvion
