// Migrations: a journal made by the first schema is brought up to date with
// its entries kept, a second opening changes nothing, and a journal of a
// newer program is read but never written.

#include "journal/journal_schema.h"

#include "journal/journal.h"

#include "journal_fixtures.h"

#include <QSqlDatabase>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::JournalFolder;
using skarvion::testing::RawConnection;
using skarvion::testing::SampleEntry;

namespace {

// One fixed UTC instant for the old row; the insert below stores it as milliseconds since the
// epoch, and the migrated journal must give back this same instant.
const QDateTime When(QDate(2025, 6, 1), QTime(8, 30), QTimeZone::utc());

// Makes a journal at `version` with one entry recorded the way that
// version's program recorded it.
void makeJournalAt(const QString& file, int version) {
    {
        // A connection name of its own, so this handle cannot clash with the connection the
        // Journal later opens on the same file. The inner block lets the QSqlDatabase handle go
        // out of scope before removeDatabase, which Qt expects of a named connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "old-program");
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        // Passing an explicit target builds the schema only as far as `version` instead of the
        // latest, so the file looks as that program left it.
        const SchemaState state = MigrateJournal(database, version);
        ASSERT_TRUE(state.result.ok()) << state.result.detail.toStdString();
        ASSERT_EQ(state.version, version);
        database.close();
    }
    QSqlDatabase::removeDatabase("old-program");
    // The row is inserted through a plain connection, bypassing Journal. It names no workstation
    // or user column, so the test can check what such an old row reads back as after migration.
    RawConnection raw(file);
    ASSERT_TRUE(raw.exec(QStringLiteral("INSERT INTO journal_entries (recorded_at, operation, "
                                        "port, device, object_number, result, "
                                        "file_name, configuration) VALUES (%1, 'write', 'COM3', "
                                        "'SK2050 v5.10', '4711', 'done', "
                                        "'site.SK2050', NULL)")
                             .arg(When.toMSecsSinceEpoch())));
}

TEST(JournalSchema, FirstSchemaIsMigratedWithItsEntriesKept) {
    JournalFolder folder;
    // Version 1 is the first schema.
    makeJournalAt(folder.file(), 1);

    // No explicit open: the record call is the first to touch the file, and the migration must run
    // before the new row is written.
    Journal journal(folder.settings());
    JournalEntry entry = SampleEntry(JournalOperation::Read, "4711", When.addDays(1));
    ASSERT_TRUE(journal.record(entry).ok());
    EXPECT_EQ(journal.schemaVersion(), JournalSchemaVersion);

    // The listing is newest first, so index 0 is the entry just recorded a day later and index 1
    // is the old row.
    const JournalListing listing = journal.list({.object = "4711"});
    ASSERT_EQ(listing.entries.size(), 2u);
    const JournalEntry& old = listing.entries[1];
    EXPECT_EQ(old.time, When);
    EXPECT_EQ(old.port, "COM3");
    EXPECT_EQ(old.file, "site.SK2050");
    // The old row stays without a workstation rather than being given this machine's; only the
    // newly recorded entry carries JournalWorkstation().
    EXPECT_EQ(old.workstation, "");
    EXPECT_EQ(listing.entries[0].workstation, JournalWorkstation());

    RawConnection raw(folder.file());
    EXPECT_EQ(raw.value("SELECT version FROM journal_schema").toInt(), JournalSchemaVersion);
    // Exactly one row in journal_schema: migrating rewrites the version in place instead of adding
    // rows.
    EXPECT_EQ(raw.value("SELECT count(*) FROM journal_schema").toInt(), 1);
    EXPECT_EQ(raw.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE "
                        "'journal_entries_by_%'")
                  .toInt(),
              2);
}

TEST(JournalSchema, MigratingAgainChangesNothing) {
    JournalFolder folder;
    makeJournalAt(folder.file(), JournalSchemaVersion);
    // Two separate Journal objects open the file one after the other; neither may change the
    // version or the single entry.
    for (int opening = 0; opening < 2; ++opening) {
        Journal journal(folder.settings());
        EXPECT_TRUE(journal.open().ok());
    }
    RawConnection raw(folder.file());
    EXPECT_EQ(raw.value("SELECT version FROM journal_schema").toInt(), JournalSchemaVersion);
    EXPECT_EQ(raw.value("SELECT count(*) FROM journal_entries").toInt(), 1);
}

TEST(JournalSchema, NewerJournalIsListedButNeverWritten) {
    JournalFolder folder;
    makeJournalAt(folder.file(), JournalSchemaVersion);
    {
        RawConnection raw(folder.file());
        // 99 is above any version this program knows, so the file counts as written by a newer
        // program.
        ASSERT_TRUE(raw.exec("UPDATE journal_schema SET version = 99"));
    }
    Journal journal(folder.settings());
    JournalEntry entry = SampleEntry(JournalOperation::Read, "4711", When);
    // Recording is refused with Newer and inserts nothing; the count of one below proves it.
    EXPECT_EQ(journal.record(entry).status, JournalStatus::Newer);
    const JournalListing listing = journal.list();
    // Reading still works on the newer schema and finds the one row made by makeJournalAt.
    EXPECT_TRUE(listing.result.ok());
    EXPECT_EQ(listing.entries.size(), 1u);

    RawConnection raw(folder.file());
    // The journal must not lower the version to its own.
    EXPECT_EQ(raw.value("SELECT version FROM journal_schema").toInt(), 99);
    EXPECT_EQ(raw.value("SELECT count(*) FROM journal_entries").toInt(), 1);
}

} // namespace
