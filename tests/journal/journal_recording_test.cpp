// From device operations to entries and back: what an entry records, a
// configuration restored to the very bytes of the project file that was
// written, the JSON of a listing, and a failing journal told once.

#include "journal/journal_recording.h"

#include "model/model_operations.h"
#include "model/windows1251.h"
#include "project/project_file.h"

#include "journal_fixtures.h"
#include "model_fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::FullyConfiguredModel;
using skarvion::testing::JournalFolder;

namespace {

// JournalEntryFor takes operation and port as they are, and converts the device from Windows-1251
// and trims it. It takes the object from the account number and keeps only the file name of the
// path. The result is "done" when the report carries no error key, otherwise that key.
TEST(JournalRecording, EntryOfAnOperation) {
    ConfigurationModel model = FullyConfiguredModel();
    SetAccountNumber(model, "0815");
    struct Case {
        DeviceOperationReport report;
        const char* result;
        const char* file;
    };
    // The read fails with F2_DEVICE_N_LINK and has no path, so the entry's file is empty.
    const Case cases[] = {
        {{JournalOperation::Write, "/dev/ttyUSB0", "SK2050 v5.10 ", "", "/home/x/sites/a.SK2050"},
         "done",
         "a.SK2050"},
        {{JournalOperation::Read, "COM3", "", "F2_DEVICE_N_LINK", ""}, "F2_DEVICE_N_LINK", ""},
    };
    for (const Case& c : cases) {
        const JournalEntry entry = JournalEntryFor(c.report, &model);
        EXPECT_EQ(entry.operation, c.report.operation);
        EXPECT_EQ(entry.port, c.report.port);
        EXPECT_EQ(entry.device, FromWindows1251(c.report.device).trimmed());
        EXPECT_EQ(entry.object, "0815");
        EXPECT_EQ(entry.result, c.result);
        EXPECT_EQ(entry.file, c.file);
        EXPECT_FALSE(entry.time.isValid()) << "the journal stamps the time it records";
    }
}

// There are three models; one has a firmware version with a leading space. Each is recorded, then
// read back by the id that record set on entry. Its restored configuration must write exactly the
// same project-file bytes.
TEST(JournalRecording, RestoredConfigurationIsTheProjectFileThatWasWritten) {
    JournalFolder folder;
    Journal journal(folder.settings());
    ConfigurationModel read = FullyConfiguredModel();
    read.PrintInfo.FirmwareVersion = " SK2050 v5.10";
    for (const ConfigurationModel& model : {StartupModel(), FullyConfiguredModel(), read}) {
        JournalEntry entry = JournalEntryFor({JournalOperation::Write, "COM3", "", "", ""}, &model);
        ASSERT_TRUE(journal.record(entry).ok());
        const JournalEntryRead stored = journal.entry(entry.id);
        ASSERT_TRUE(stored.result.ok());
        const auto restored = RestoreConfiguration(*stored.entry);
        ASSERT_TRUE(restored.ok()) << restored.failure().why.key;
        EXPECT_EQ(ProjectFileBytes(*restored), ProjectFileBytes(model));
    }
}

// Without a model, the entry has no object or configuration, and restoring it fails.
TEST(JournalRecording, FailedReadCarriesNoConfigurationToRestore) {
    const JournalEntry entry =
        JournalEntryFor({JournalOperation::Read, "COM3", "", "F2_DEVICE_N_LINK", ""}, nullptr);
    EXPECT_TRUE(entry.object.isEmpty());
    EXPECT_TRUE(entry.configuration.isEmpty());
    EXPECT_FALSE(RestoreConfiguration(entry).ok());
}

// Truncated JSON is refused with a non-empty reason.
TEST(JournalRecording, ConfigurationThatIsNoJsonIsNotRestored) {
    JournalEntry entry;
    entry.configuration = "{\"AccountNumber\": 12";
    const auto restored = RestoreConfiguration(entry);
    ASSERT_FALSE(restored.ok());
    EXPECT_FALSE(restored.failure().why.empty());
}

// The brief listing has exactly these eight keys, in the sorted order QJsonObject keeps, and
// leaves out workstation and configuration. The time 03:04:05.006 UTC is written in ISO form with
// milliseconds and a Z. The full listing adds the workstation, and the configuration as a nested
// object.
TEST(JournalRecording, ListingAsJson) {
    JournalEntry entry = skarvion::testing::SampleEntry(
        JournalOperation::Write, "4711",
        QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), QTimeZone::utc()), "F2_WRITE_ERR");
    entry.id = 7;
    entry.workstation = "bench-2";
    entry.configuration = "{\"AccountNumber\": \"4711\"}";

    const QJsonArray brief = QJsonDocument::fromJson(JournalEntriesToJson({entry})).array();
    ASSERT_EQ(brief.size(), 1);
    const QJsonObject object = brief[0].toObject();
    EXPECT_EQ(object.keys(), (QStringList{"device", "file", "id", "object", "operation", "port",
                                          "result", "time"}));
    EXPECT_EQ(object["id"].toInteger(), 7);
    EXPECT_EQ(object["time"].toString(), "2026-01-02T03:04:05.006Z");
    EXPECT_EQ(object["operation"].toString(), "write");
    EXPECT_EQ(object["object"].toString(), "4711");
    EXPECT_EQ(object["result"].toString(), "F2_WRITE_ERR");

    const QJsonObject full =
        QJsonDocument::fromJson(JournalEntriesToJson({entry}, true)).array()[0].toObject();
    EXPECT_EQ(full["workstation"].toString(), "bench-2");
    EXPECT_EQ(full["configuration"].toObject()["AccountNumber"].toString(), "4711");
}

// A plain file sits where the journal's folder should be, so the first record reports Unavailable
// and the second returns nothing. Once the blocker is removed, recording works and returns
// nothing, and the list holds that one entry. BEGIN IMMEDIATE on a raw connection then holds the
// write lock. The next record reports Locked, once, within the 200 ms wait.
TEST(JournalRecording, FailingJournalIsToldOnceUntilItRecordsAgain) {
    JournalFolder folder;
    JournalSettings settings = folder.settings();
    settings.file = folder.path("missing-folder-made-later/journal.sqlite");
    QFile blocker(folder.path("missing-folder-made-later"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Journal journal(settings);
    JournalRecorder recorder(journal);
    const ConfigurationModel model = StartupModel();
    const DeviceOperationReport report{JournalOperation::Write, "COM3", "", "", ""};
    const auto first = recorder.record(report, &model);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, JournalStatus::Unavailable);
    EXPECT_FALSE(recorder.record(report, &model));

    ASSERT_TRUE(blocker.remove());
    EXPECT_FALSE(recorder.record(report, &model));
    EXPECT_EQ(journal.list().entries.size(), 1u);

    skarvion::testing::RawConnection other(settings.file);
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    const auto again = recorder.record(report, &model);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, JournalStatus::Locked);
    EXPECT_FALSE(recorder.record(report, &model));
    other.exec("ROLLBACK");
}

// The text starts with the translated JOURNAL_NOT_RECORDED and carries both the path and the
// reason, with no "%s" left unfilled.
TEST(JournalRecording, ProblemTextNamesTheJournalAndTheReason) {
    const LanguageTexts texts;
    const QString text = JournalNotRecordedText({JournalStatus::Locked, "database is locked"},
                                                "/home/x/journal.sqlite", texts);
    EXPECT_TRUE(text.startsWith(uiText(texts, "JOURNAL_NOT_RECORDED")));
    EXPECT_TRUE(text.contains("/home/x/journal.sqlite"));
    EXPECT_TRUE(text.contains("database is locked"));
    EXPECT_FALSE(text.contains("%s"));
}

} // namespace
