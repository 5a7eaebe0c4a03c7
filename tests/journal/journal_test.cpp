// The SQLite journal: recording, listing with filters, entries by id, the
// file's rights, and what happens when the file is held, damaged or cannot be
// made. Whatever goes wrong, recording answers at once with a status and
// nothing recorded before is lost.

#include "journal/journal.h"

#include "journal_fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace skarvion;
using skarvion::testing::JournalFolder;
using skarvion::testing::RawConnection;
using skarvion::testing::SampleEntry;

namespace {

// Every time falls in March 2026 on a whole hour in UTC, so only the day and hour vary and the
// expected orders are easy to follow.
QDateTime at(int day, int hour = 12) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone::utc());
}

// Keeps the listing's order, so the comparisons check the order as well as which entries are
// there.
std::vector<qint64> ids(const JournalListing& listing) {
    std::vector<qint64> result;
    for (const JournalEntry& entry : listing.entries)
        result.push_back(entry.id);
    return result;
}

// Whether the open succeeds is not checked; an unopened QFile reads back an empty array.
QByteArray contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Writes straight into the file behind SQLite's back, to damage one chosen page.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    file.write(bytes);
}

// Six entries over three objects and four days, recorded out of time order.
class JournalListingTest : public ::testing::Test {
  protected:
    // The journal starts empty, so the entries get ids 1 to 6 in array order. Listed newest first
    // by time this gives 5, 6, 2, 4, 3, 1; ids 6 and 2 share a time and the higher id comes first.
    void SetUp() override {
        Journal journal(folder.settings());
        const JournalEntry entries[] = {
            SampleEntry(JournalOperation::Write, "4711", at(1)),
            SampleEntry(JournalOperation::Read, "4711", at(3)),
            SampleEntry(JournalOperation::Write, "0815", at(2), "F2_DEVICE_N_LINK"),
            SampleEntry(JournalOperation::Write, "0815", at(2, 13)),
            SampleEntry(JournalOperation::Read, "1234", at(4), "F2_DAMP_VER_ERR"),
            SampleEntry(JournalOperation::Write, "4711", at(3)), // same time as id 2
        };
        // Copied out of the const array because record takes a modifiable entry.
        for (JournalEntry entry : entries)
            ASSERT_TRUE(journal.record(entry).ok());
    }

    JournalFolder folder;
};

TEST_F(JournalListingTest, FiltersSelectEntriesNewestFirst) {
    struct Case {
        const char* name;
        JournalFilter filter;
        std::vector<qint64> expected;
    };
    // Both bounds are inclusive: "until" at day 2, 13:00 keeps id 4 recorded at exactly 13:00, and
    // "since" at day 3, noon keeps ids 6 and 2. In the combined case id 3 matches every filter but
    // its result, a failure code, so only id 4 is left.
    const Case cases[] = {
        {"everything", {}, {5, 6, 2, 4, 3, 1}},
        {"object", {.object = "4711"}, {6, 2, 1}},
        {"unknown object", {.object = "9999"}, {}},
        {"since, inclusive", {.since = at(3)}, {5, 6, 2}},
        {"until, inclusive", {.until = at(2, 13)}, {4, 3, 1}},
        {"range", {.since = at(2), .until = at(3)}, {6, 2, 4, 3}},
        {"operation", {.operation = JournalOperation::Read}, {5, 2}},
        {"done", {.result = JournalResultFilter::Done}, {6, 2, 4, 1}},
        {"failed", {.result = JournalResultFilter::Failed}, {5, 3}},
        {"all together",
         {.object = "0815",
          .since = at(2),
          .operation = JournalOperation::Write,
          .result = JournalResultFilter::Done},
         {4}},
    };
    Journal journal(folder.settings());
    for (const Case& c : cases) {
        const JournalListing listing = journal.list(c.filter);
        ASSERT_TRUE(listing.result.ok()) << c.name << ": " << listing.result.detail.toStdString();
        EXPECT_EQ(ids(listing), c.expected) << c.name;
    }
}

TEST_F(JournalListingTest, LimitKeepsTheNewest) {
    Journal journal(folder.settings());
    // The limit cuts the newest-first order, so the answer is ids 5 and 6, not the two lowest ids.
    EXPECT_EQ(ids(journal.list({}, 2)), (std::vector<qint64>{5, 6}));
}

TEST_F(JournalListingTest, ListedEntriesCarryEveryFieldButTheConfiguration) {
    Journal journal(folder.settings());
    // The 0815 object has ids 4 and 3; back() is the older one, id 3, at day 2, noon.
    const JournalEntry entry = journal.list({.object = "0815"}).entries.back();
    EXPECT_EQ(entry.id, 3);
    EXPECT_EQ(entry.time, at(2));
    // The time comes back in UTC, not converted to the machine's zone.
    EXPECT_EQ(entry.time.offsetFromUtc(), 0);
    EXPECT_EQ(entry.operation, JournalOperation::Write);
    EXPECT_EQ(entry.port, "/dev/ttyUSB0");
    EXPECT_EQ(entry.device, "SK2050 v5.10");
    EXPECT_EQ(entry.result, "F2_DEVICE_N_LINK");
    // A result holding a failure code, here F2_DEVICE_N_LINK, does not count as done.
    EXPECT_FALSE(entry.done());
    EXPECT_EQ(entry.file, "site-0815.SK2050");
    EXPECT_EQ(entry.workstation, JournalWorkstation());
    EXPECT_EQ(entry.user, JournalUser());
    // Listings leave the configuration out; only reading one entry by id loads it, as the next
    // test shows.
    EXPECT_TRUE(entry.configuration.isEmpty());
}

TEST_F(JournalListingTest, EntryByIdCarriesItsConfiguration) {
    Journal journal(folder.settings());
    const JournalEntryRead read = journal.entry(4);
    ASSERT_TRUE(read.result.ok());
    ASSERT_TRUE(read.entry);
    EXPECT_EQ(read.entry->object, "0815");
    EXPECT_EQ(read.entry->configuration,
              SampleEntry(JournalOperation::Write, "0815", at(2)).configuration);
    // There is no id 99, so the read carries no entry.
    EXPECT_FALSE(journal.entry(99).entry);
}

TEST(Journal, ConfigurationsAreStoredCompressed) {
    JournalFolder folder;
    Journal journal(folder.settings());
    JournalEntry entry = SampleEntry(JournalOperation::Write, "4711", at(1));
    // 20000 spaces and "{}" compress to very little. The stored column must stay under 1000 bytes,
    // yet reading by id must give back the exact bytes.
    entry.configuration = QByteArray(20000, ' ') + "{}";
    const JournalResult result = journal.record(entry);
    ASSERT_TRUE(result.ok()) << int(result.status) << result.detail.toStdString();

    RawConnection raw(folder.file());
    EXPECT_LT(raw.value("SELECT length(configuration) FROM journal_entries").toInt(), 1000);
    // record has written the new id into `entry`, and that id is used to read the entry back.
    EXPECT_EQ(journal.entry(entry.id).entry->configuration, entry.configuration);
}

TEST(Journal, FileIsMadeOnFirstRecordingForItsOwnerOnlyWithWriteAheadLog) {
    JournalFolder folder;
    JournalSettings settings = folder.settings();
    // Neither folder exists yet; the journal has to make the whole path on its first recording.
    settings.file = folder.path("deeper/folder/journal.sqlite");
    Journal journal(settings);
    EXPECT_TRUE(journal.list().result.ok());
    // Listing an absent journal succeeds with no entries.
    EXPECT_FALSE(QFileInfo::exists(settings.file)) << "listing an absent journal makes no file";

    JournalEntry entry = SampleEntry(JournalOperation::Read, "1", at(1));
    ASSERT_TRUE(journal.record(entry).ok());
    EXPECT_EQ(entry.id, 1);
    // The database and its write-ahead log must both be readable and writable only by their owner
    // (mode 0600).
    for (const QString& file : {settings.file, settings.file + "-wal"}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0) << file.toStdString();
#ifndef Q_OS_WIN // Windows keeps who may read a file in its access lists, not in mode bits
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file.toStdString();
#endif
    }
    RawConnection raw(settings.file);
    EXPECT_EQ(raw.value("PRAGMA journal_mode").toString(), "wal");
}

TEST(Journal, HeldDatabaseAnswersLockedWithinItsWaitAndLosesNothing) {
    JournalFolder folder;
    Journal journal(folder.settings());
    JournalEntry first = SampleEntry(JournalOperation::Write, "4711", at(1));
    ASSERT_TRUE(journal.record(first).ok());

    {
        RawConnection other(folder.file());
        // BEGIN IMMEDIATE takes the write lock without writing anything, so its only effect is to
        // hold off other writers.
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        JournalEntry second = SampleEntry(JournalOperation::Read, "4711", at(2));
        QElapsedTimer timer;
        timer.start();
        const JournalResult result = journal.record(second);
        EXPECT_EQ(result.status, JournalStatus::Locked);
        // The journal must give up with Locked in under two seconds rather than wait for the other
        // connection.
        EXPECT_LT(timer.elapsed(), 2000);
        // Readers are not held up by the writer.
        EXPECT_EQ(ids(journal.list()), (std::vector<qint64>{1}));
        // Rolling back frees the lock. The refused second entry was never written, so the third
        // one gets id 2.
        other.exec("ROLLBACK");
    }
    JournalEntry third = SampleEntry(JournalOperation::Read, "4711", at(3));
    ASSERT_TRUE(journal.record(third).ok());
    EXPECT_EQ(ids(journal.list()), (std::vector<qint64>{2, 1}));
}

TEST(Journal, FileThatIsNoDatabaseIsLeftAsItIs) {
    JournalFolder folder;
    // 21 bytes repeated 300 times: 6300 bytes with no SQLite header.
    const QByteArray garbage = QByteArray("not a journal at all ").repeated(300);
    {
        QFile file(folder.file());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    Journal journal(folder.settings());
    JournalEntry entry = SampleEntry(JournalOperation::Write, "4711", at(1));
    EXPECT_EQ(journal.record(entry).status, JournalStatus::Damaged);
    EXPECT_EQ(journal.list().result.status, JournalStatus::Damaged);
    // The file must be byte for byte unchanged and no log made beside it, so the journal never
    // tried to turn it into a database.
    EXPECT_EQ(contents(folder.file()), garbage);
    EXPECT_FALSE(QFileInfo::exists(folder.file() + "-wal"));
}

// A page of the object index overwritten: a new entry cannot be added, the
// entries already there still list.
TEST(Journal, DamagedPageStopsRecordingButNotListing) {
    JournalFolder folder;
    {
        Journal journal(folder.settings());
        for (int day = 1; day <= 3; ++day) {
            JournalEntry entry =
                SampleEntry(JournalOperation::Write, QString::number(day), at(day));
            ASSERT_TRUE(journal.record(entry).ok());
        }
    }
    int page = 0;
    int pageSize = 0;
    {
        RawConnection raw(folder.file());
        // TRUNCATE copies every page from the write-ahead log into the main file and empties the
        // log, so the overwrite below hits the page SQLite will actually read.
        ASSERT_TRUE(raw.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        // Root pages are numbered from 1, so page n starts at byte (n - 1) × page size; for
        // example page 3 of 4096-byte pages starts at 8192.
        page = raw.value("SELECT rootpage FROM sqlite_master WHERE name = "
                         "'journal_entries_by_object'")
                   .toInt();
        pageSize = raw.value("PRAGMA page_size").toInt();
    }
    // Page 1 holds sqlite_master; a higher number means only the index is damaged, not the schema.
    ASSERT_GT(page, 1);
    overwrite(folder.file(), qint64(page - 1) * pageSize, QByteArray(pageSize, '\x5a'));

    Journal journal(folder.settings());
    JournalEntry entry = SampleEntry(JournalOperation::Write, "4", at(4));
    EXPECT_EQ(journal.record(entry).status, JournalStatus::Damaged);
    const JournalListing listing = journal.list();
    // The unfiltered listing still returns all three earlier entries.
    EXPECT_TRUE(listing.result.ok());
    EXPECT_EQ(ids(listing), (std::vector<qint64>{3, 2, 1}));
}

TEST(Journal, FolderThatCannotBeMadeIsUnavailable) {
    JournalFolder folder;
    // A plain file where a folder is needed, so the folder for the journal cannot be made.
    QFile blocker(folder.path("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JournalSettings settings = folder.settings();
    settings.file = folder.path("plain-file/journal.sqlite");
    Journal journal(settings);
    JournalEntry entry = SampleEntry(JournalOperation::Write, "4711", at(1));
    EXPECT_EQ(journal.record(entry).status, JournalStatus::Unavailable);
    // Every later recording answers again instead of failing silently.
    EXPECT_EQ(journal.record(entry).status, JournalStatus::Unavailable);
}

TEST(Journal, UnreachableServerIsUnavailable) {
    JournalSettings settings;
    settings.backend = JournalBackend::PostgreSQL;
    settings.host = "127.0.0.1";
    settings.port = 1; // nothing listens there
    settings.database = "journal";
    settings.user = "nobody";
    Journal journal(settings);
    JournalEntry entry = SampleEntry(JournalOperation::Write, "4711", at(1));
    const JournalResult result = journal.record(entry);
    // When the QPSQL driver is missing the detail names it, and the test skips instead of failing.
    if (result.detail.contains("Qt SQL driver"))
        GTEST_SKIP() << "the PostgreSQL driver of Qt SQL is not installed";
    EXPECT_EQ(result.status, JournalStatus::Unavailable);
}

} // namespace
