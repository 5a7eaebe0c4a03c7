// skarvion-cli journal: listing with filters as text and JSON, restoring an
// entry's configuration, and the errors of bad usage and a damaged journal.

#include "cli_runner.h"

#include "journal/journal_recording.h"
#include "journal/journal_settings.h"
#include "model/model_operations.h"
#include "project/model_json.h"
#include "project/project_file.h"

#include "model_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::CliRunner;
using skarvion::testing::EnglishLanguageFile;
using skarvion::testing::InEnglish;

namespace {

// Noon, local time, of a day in March 2026.
QDateTime noon(int day) {
    // The UTC value is the same instant, and the text listing shows it back as local 12:00:00.
    return QDateTime(QDate(2026, 3, day), QTime(12, 0)).toUTC();
}

ConfigurationModel modelOf(const char* account) {
    // Only the account number differs between models, so entries can be told apart by their
    // object.
    ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    SetAccountNumber(model, account);
    return model;
}

class CliJournal : public ::testing::Test {
  protected:
#ifdef Q_OS_WIN
    // Windows takes the data folder from the user's profile, not from the
    // environment, so the runs share the profile's journal: each test starts
    // without one and leaves none behind (a damaged one would greet the
    // user's next device operation).
    void SetUp() override {
        removeJournal();
    }
    void TearDown() override {
        removeJournal();
    }
    void removeJournal() const {
        // Removes the SQLite database together with its -wal and -shm side files.
        for (const char* part : {"", "-wal", "-shm"})
            QFile::remove(journalFile() + part);
    }
    QString journalFile() const {
        return DefaultJournalFile();
    }
#else
    QString journalFile() const {
        // On other systems the journal lives under the runner's data home, which keeps each test's
        // journal separate.
        return cli.dataHome() + "/KORMAST/zirid5_10/journal.sqlite";
    }
#endif

    // Records an operation straight into the journal the CLI reads.
    qint64 record(JournalOperation operation, const char* account, int day,
                  const char* failedStep = "") {
        JournalSettings settings;
        settings.file = journalFile();
        // The journal is opened on the same file the program reads. In a fresh journal, ids come
        // out as 1, 2, 3, 4 in recording order, and the listing cases rely on that.
        Journal journal(settings);
        const ConfigurationModel model = modelOf(account);
        JournalEntry entry = JournalEntryFor(
            {operation, "/dev/ttyUSB0", "SK2050 v5.10", failedStep, "site.SK2050"}, &model);
        // The time is overwritten after JournalEntryFor so that the date filters have fixed days
        // to match.
        entry.time = noon(day);
        EXPECT_TRUE(journal.record(entry).ok());
        return entry.id;
    }

    // Adds "journal" before the arguments and "--json" after them, then collects the "id" of each
    // listed object in order.
    std::vector<qint64> listedIds(QStringList arguments) {
        arguments.prepend("journal");
        arguments << "--json";
        const auto run = cli.run(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        std::vector<qint64> ids;
        for (const QJsonValue& value : QJsonDocument::fromJson(run.out).array())
            ids.push_back(value.toObject()["id"].toInteger());
        return ids;
    }

    CliRunner cli;
};

TEST_F(CliJournal, ListsEntriesNewestFirstThroughItsFilters) {
    record(JournalOperation::Write, "4711", 1);
    record(JournalOperation::Write, "0815", 2);
    record(JournalOperation::Read, "4711", 3);
    record(JournalOperation::Write, "4711", 4, "F2_DEVICE_N_LINK");
    struct Case {
        QStringList arguments;
        std::vector<qint64> expected;
    };
    // Dates are inclusive: --until 2026-03-02 still lists entry 2 from noon that day. --since
    // 2026-03-03T00:00:00 lists 4 and 3. The filters are combined, so the last date case keeps
    // only entry 3.
    const Case cases[] = {
        {{}, {4, 3, 2, 1}},
        {{"--object", "4711"}, {4, 3, 1}},
        {{"--object", "9999"}, {}},
        {{"--since", "2026-03-02"}, {4, 3, 2}},
        {{"--until", "2026-03-02"}, {2, 1}},
        {{"--since", "2026-03-02", "--until", "2026-03-03", "--object", "4711"}, {3}},
        {{"--since", "2026-03-03T00:00:00"}, {4, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listedIds(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

TEST_F(CliJournal, JsonNamesEveryField) {
    record(JournalOperation::Write, "4711", 4, "F2_DEVICE_N_LINK");
    const auto run = cli.run({"journal", "--json"});
    const QJsonArray entries = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(entries.size(), 1) << run.err.toStdString();
    const QJsonObject entry = entries[0].toObject();
    // The time comes back in ISO form with milliseconds, and result holds the failed step as
    // recorded.
    EXPECT_EQ(entry["time"].toString(), noon(4).toString(Qt::ISODateWithMs));
    EXPECT_EQ(entry["operation"].toString(), "write");
    EXPECT_EQ(entry["port"].toString(), "/dev/ttyUSB0");
    EXPECT_EQ(entry["device"].toString(), "SK2050 v5.10");
    EXPECT_EQ(entry["object"].toString(), "4711");
    EXPECT_EQ(entry["result"].toString(), "F2_DEVICE_N_LINK");
    EXPECT_EQ(entry["file"].toString(), "site.SK2050");
}

TEST_F(CliJournal, TextListingShowsLocalTimeAndTheResultInWords) {
    record(JournalOperation::Write, "4711", 1);
    record(JournalOperation::Read, "0815", 2, "F2_DEVICE_N_LINK");
    const auto run = cli.run({"journal", "--language", EnglishLanguageFile()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Newest first, so the first line is entry 2: its id, local time and operation.
    EXPECT_TRUE(lines[0].startsWith("2  2026-03-02 12:00:00  Read")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("0815"));
    EXPECT_TRUE(lines[1].contains("Write"));
    // An entry without a failed step shows "Done" as its result.
    EXPECT_TRUE(lines[1].contains("Done"));
    EXPECT_FALSE(lines[0].contains("F2_DEVICE_N_LINK")) << "the step is named in words";
}

TEST_F(CliJournal, ShowRestoresTheConfigurationExactly) {
    const qint64 id = record(JournalOperation::Write, "0815", 1);
    const QByteArray project = ProjectFileBytes(modelOf("0815"));
    const QByteArray json = ModelToJson(modelOf("0815"));
    struct Case {
        QStringList output;
        const char* file;
        QByteArray expected;
    };
    const Case cases[] = {
        {{"-o", "back.SK2050"}, "back.SK2050", project},
        {{"-o", "back.json"}, "back.json", json},
    };
    for (const Case& c : cases) {
        // The extension of -o picks the output: the project bytes for .SK2050 and the model's JSON
        // for .json.
        const auto run = cli.run(QStringList{"journal", "show", QString::number(id)} + c.output);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(cli.read(c.file), c.expected) << c.file;
    }
    // Without -o, show prints the JSON to standard output.
    EXPECT_EQ(cli.run({"journal", "show", QString::number(id)}).out, json);
}

TEST_F(CliJournal, BadUsageAndMissingEntries) {
    record(JournalOperation::Write, "4711", 1);
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // Bad usage exits 2. An id that is well formed but not in the journal, such as 99, exits 1 and
    // is named in the error.
    const Case cases[] = {
        {{"journal", "--since", "yesterday"}, 2, "--since"},
        {{"journal", "--until", "2026-02-30"}, 2, "--until"},
        {{"journal", "--since", "2026-03-05", "--until", "2026-03-01"}, 2, "after"},
        {{"journal", "--object", " "}, 2, "--object"},
        {{"journal", "--colour"}, 2, "colour"},
        {{"journal", "show", "first"}, 2, "first"},
        {{"journal", "show", "-3"}, 2, ""},
        {{"journal", "show"}, 2, ""},
        {{"journal", "show", "99"}, 1, "99"},
        {{"read", "--port", "/dev/null", "-o", "x.SK2050", "--journal", "maybe"}, 2, "maybe"},
    };
    for (const Case& c : cases) {
        const auto run = cli.run(InEnglish(c.arguments));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Every case must give exactly one line on standard error.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

TEST_F(CliJournal, NoJournalYetListsNothingAndMakesNoFile) {
    const auto text = cli.run({"journal"});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(cli.run({"journal", "--json"}).out).array().size(), 0);
    // Listing an absent journal must not create the journal file.
    EXPECT_FALSE(QFile::exists(journalFile()));
}

TEST_F(CliJournal, DamagedJournalIsAFailureNamingTheFile) {
    // The data folder may not exist yet, so it is created before the file is written.
    QDir().mkpath(QFileInfo(journalFile()).absolutePath());
    QFile file(journalFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 8192 'x' bytes are not an SQLite database, so both listing and show must fail with exit 1
    // and name journal.sqlite.
    file.write(QByteArray(8192, 'x'));
    file.close();
    for (const QStringList& arguments :
         {QStringList{"journal"}, QStringList{"journal", "show", "1"}}) {
        const auto run = cli.run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("journal.sqlite")) << run.err.toStdString();
    }
}

} // namespace
