// The journal of skarvion-cli's device operations against skarvion-sim: every
// read and write leaves an entry whose configuration restores the project
// exactly, and a broken journal never stops an operation.

#include "model/model_operations.h"
#include "project/project_file.h"

#include "model_fixtures.h"
#include "simulator_process.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::CliEnvironmentIn;
using skarvion::testing::SimulatorProcess;

namespace {

// Standard output is kept as raw bytes because the journal listing parses it as JSON. The exit
// code stays -1 unless a run sets it.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString errors;
};

// Each test gets its own folder, and the CLI's environment points there, so the journal and its
// database start empty in every test.
class CliJournalTest : public ::testing::Test {
  protected:
    // Stops the simulator even when an ASSERT has left the test early.
    void TearDown() override { stopSimulator(); }

    QString startSimulator(const QStringList& arguments) {
        return sim_.start(QStringList{"--quiet"} + arguments);
    }
    void stopSimulator() { sim_.stop(); }

    // Closing standard input makes any question the CLI asks read end of input. The run may take
    // up to a minute.
    CliRun cli(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(CliEnvironmentIn(dir_.path()));
        process.start(SKARVION_CLI_PATH, arguments);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Writes the fully configured model under the given account number. The journal reports that
    // number as the entry's "object".
    QString project(const QString& name, const char* account) {
        ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
        SetAccountNumber(model, account);
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(WriteProjectFile(path, model).ok());
        return path;
    }

    // The journal database the CLI creates under the test folder with this environment.
    QString journalFile() const { return dir_.filePath("data/KORMAST/zirid5_10/journal.sqlite"); }

    // Entries come newest first, as the expected orders in the tests below rely on.
    QJsonArray listing() {
        const CliRun run = cli({"journal", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return QJsonDocument::fromJson(run.out).array();
    }

    // A missing file yields an empty array, so it never matches a project's bytes.
    QByteArray contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Overwrites the page of the object index: the entries stay readable, no
    // new one can be added.
    void damageObjectIndex() {
        int page = 0;
        int pageSize = 0;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "damage");
            database.setDatabaseName(journalFile());
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            // TRUNCATE moves everything from the write-ahead log into the main file and empties
            // the log. Without it, a newer copy of the overwritten page in the log could hide the
            // damage.
            ASSERT_TRUE(query.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
            ASSERT_TRUE(query.exec("SELECT rootpage FROM sqlite_master WHERE name = "
                                   "'journal_entries_by_object'") &&
                        query.next());
            page = query.value(0).toInt();
            ASSERT_TRUE(query.exec("PRAGMA page_size") && query.next());
            pageSize = query.value(0).toInt();
            // The query and connection are finished and the scope closed before removeDatabase,
            // which otherwise reports a connection still in use.
            query.finish();
            database.close();
        }
        QSqlDatabase::removeDatabase("damage");
        QFile file(journalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so page N starts at (N - 1) × page size. For example, root
        // page 3 with 4096-byte pages starts at 8192.
        file.seek(qint64(page - 1) * pageSize);
        file.write(QByteArray(pageSize, '\x5a'));
    }

    QTemporaryDir dir_;
    SimulatorProcess sim_;
};

TEST_F(CliJournalTest, ThreeGoodEntriesSurviveABrokenJournal) {
    const QString port = startSimulator({"--state", dir_.filePath("device.state")});
    const QString first = project("first.SK2050", "1111");
    const QString second = project("second.SK2050", "2222");
    const QString back = dir_.filePath("back.SK2050");
    for (const QStringList& arguments : {QStringList{"write", "--port", port, first, "--yes"},
                                         QStringList{"write", "--port", port, second, "--yes"},
                                         QStringList{"read", "--port", port, "-o", back}}) {
        const CliRun run = cli(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // The absence of "не записана" shows each of the three operations reached the journal.
        EXPECT_FALSE(run.errors.contains(QString::fromUtf8("не записана")))
            << run.errors.toStdString();
    }

    // Only the index is overwritten, so the listing still reads the three entries while inserting
    // a fourth fails.
    damageObjectIndex();
    const CliRun fourth = cli({"write", "--port", port, first, "--yes"});
    EXPECT_EQ(fourth.exitCode, 0) << "the write went on";
    EXPECT_TRUE(fourth.errors.contains(QString::fromUtf8("Запись - завершено")));
    EXPECT_TRUE(fourth.errors.contains(QString::fromUtf8("не записана в журнал")))
        << fourth.errors.toStdString();
    EXPECT_TRUE(fourth.errors.contains("journal.sqlite"));

    const QJsonArray entries = listing();
    // The fourth write succeeded on the device but left no entry.
    ASSERT_EQ(entries.size(), 3);
    const struct {
        const char* operation;
        const char* object;
        QString file;
        QByteArray restored;
    } expected[] = {
        {"read", "2222", "back.SK2050", contents(back)},
        {"write", "2222", "second.SK2050", contents(second)},
        {"write", "1111", "first.SK2050", contents(first)},
    };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject entry = entries[i].toObject();
        EXPECT_EQ(entry["operation"].toString(), expected[i].operation);
        EXPECT_EQ(entry["object"].toString(), expected[i].object);
        EXPECT_EQ(entry["result"].toString(), "done");
        EXPECT_EQ(entry["file"].toString(), expected[i].file);
        EXPECT_EQ(entry["port"].toString(), port);
        const QString restored = dir_.filePath(QString("restored-%1.SK2050").arg(i));
        // journal show restores the stored configuration; its bytes must equal the project file
        // that entry recorded.
        const CliRun show =
            cli({"journal", "show", QString::number(entry["id"].toInteger()), "-o", restored});
        EXPECT_EQ(show.exitCode, 0) << show.errors.toStdString();
        EXPECT_EQ(contents(restored), expected[i].restored) << expected[i].file.toStdString();
    }
    EXPECT_TRUE(entries[0].toObject()["device"].toString().contains("SK2050"));
}

// Three runs leave two entries: the write run with --journal off records nothing, even though it
// fails.
TEST_F(CliJournalTest, FailedAndUnjournaledOperations) {
    const QString silent = startSimulator({"--silent"});
    const QString file = project("site.SK2050", "4711");
    EXPECT_EQ(cli({"write", "--port", silent, file, "--yes"}).exitCode, 1);
    EXPECT_EQ(cli({"write", "--port", silent, file, "--yes", "--journal", "off"}).exitCode, 1);
    EXPECT_EQ(cli({"read", "--port", silent, "-o", dir_.filePath("x.SK2050")}).exitCode, 1);

    const QJsonArray entries = listing();
    ASSERT_EQ(entries.size(), 2);
    const QJsonObject read = entries[0].toObject();
    EXPECT_EQ(read["operation"].toString(), "read");
    // A failed operation records the code of the step that failed, not "done".
    EXPECT_EQ(read["result"].toString(), "F2_DEVICE_N_LINK") << "the step that failed";
    // The read failed before any configuration arrived, so no account is known.
    EXPECT_EQ(read["object"].toString(), "");
    const QJsonObject write = entries[1].toObject();
    EXPECT_EQ(write["operation"].toString(), "write");
    EXPECT_EQ(write["result"].toString(), "F2_DEVICE_N_LINK");
    EXPECT_EQ(write["object"].toString(), "4711");
    // The configuration a failed write tried to send is kept.
    const CliRun show = cli({"journal", "show", QString::number(write["id"].toInteger()), "-o",
                             dir_.filePath("tried.SK2050")});
    EXPECT_EQ(show.exitCode, 0) << show.errors.toStdString();
    // The restored file matches the project the failed write tried to send, byte for byte.
    EXPECT_EQ(contents(dir_.filePath("tried.SK2050")), contents(file));
}

// Comparing a file with the device reads the device: the read is journaled
// with the file it was compared with, unless the journal is turned off.
TEST_F(CliJournalTest, DiffWithTheDeviceRecordsItsRead) {
    const QString port = startSimulator({});
    const QString file = project("site.SK2050", "4711");
    // A fresh simulator does not hold the project's configuration, so diff exits with 1.
    EXPECT_EQ(cli({"diff", file, "--port", port}).exitCode, 1); // a fresh device differs
    EXPECT_EQ(cli({"diff", file, "--port", port, "--journal", "off"}).exitCode, 1);

    const QJsonArray entries = listing();
    // The second diff ran with --journal off, so only the first one's read was recorded.
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject read = entries[0].toObject();
    EXPECT_EQ(read["operation"].toString(), "read");
    EXPECT_EQ(read["result"].toString(), "done");
    // The entry stores the compared file's name alone, not its path.
    EXPECT_EQ(read["file"].toString(), "site.SK2050");
    EXPECT_EQ(read["port"].toString(), port);
}

} // namespace
