// skarvion-cli provision against skarvion-sim: a batch of devices from a
// template and a table, as an installer at the bench runs it.

#include "link/device_operations.h"
#include "link/protocol_codec.h"
#include "model/model_operations.h"
#include "project/project_file.h"
#include "sim/state_file.h"

#include "model_fixtures.h"
#include "simulator_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#endif

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// A provision run whose standard input the test types into, line by line,
// as it sees the program ask.
class ProvisionRun {
  public:
    ProvisionRun(const QString& folder, const QStringList& arguments) {
        process_.setProcessEnvironment(CliEnvironmentIn(folder));
        process_.start(SKARVION_CLI_PATH, QStringList{"provision"} + arguments);
        EXPECT_TRUE(process_.waitForStarted(5000));
    }
    ~ProvisionRun() {
        if (process_.state() != QProcess::NotRunning) process_.kill();
        process_.waitForFinished(5000);
    }

    // Waits until standard output (or error) has shown `text`.
    bool waitForOut(const QString& text) { return waitFor(out_, text); }
    bool waitForErr(const QString& text) { return waitFor(err_, text); }
    void type(const QByteArray& line) { process_.write(line); }
    void interrupt() {
#ifndef Q_OS_WIN
        ::kill(static_cast<pid_t>(process_.processId()), SIGINT);
#endif
    }
    int finish() {
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(120000));
        collect();
        return process_.exitCode();
    }
    const QString& out() const {
        return out_;
    }
    const QString& err() const {
        return err_;
    }

  private:
    void collect() {
        out_ += QString::fromUtf8(process_.readAllStandardOutput());
        err_ += QString::fromUtf8(process_.readAllStandardError());
    }
    bool waitFor(const QString& seen, const QString& text) {
        const QDeadlineTimer deadline(60000);
        for (collect(); !seen.contains(text); collect()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
            process_.waitForReadyRead(200);
        }
        return true;
    }

    QProcess process_;
    QString out_;
    QString err_;
};

class CliProvisionTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // The template: a full configuration, account 1234 and no serial.
    QString writeTemplate() {
        ConfigurationModel model = FullyConfiguredModel();
        SetAccountNumber(model, "1234");
        EXPECT_TRUE(WriteProjectFile(path("template.SK2050"), model).ok());
        return path("template.SK2050");
    }
    ConfigurationModel templateModel() {
        ConfigurationModel model = StartupModel();
        EXPECT_TRUE(ReadProjectFile(path("template.SK2050"), model).ok());
        return model;
    }
    // What the template becomes for a row of account and serial.
    ConfigurationModel site(const Text& account, const Text& serial) {
        ConfigurationModel model = templateModel();
        SetAccountNumber(model, account);
        model.PrintInfo.SerialNumber = serial;
        return model;
    }
    QString writeTable(const QByteArray& csv) {
        QFile file(path("sites.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csv);
        return file.fileName();
    }
    ConfigurationModel savedProject(const QString& name) {
        ConfigurationModel model = StartupModel();
        EXPECT_TRUE(ReadProjectFile(path(name), model).ok()) << name.toStdString();
        return model;
    }
    // What the simulator keeps after a write of the model.
    static std::string stored(const ConfigurationModel& model) {
        return BuildPayload(EncodeImage(model)) + std::string(Wire::Trailer);
    }

    QTemporaryDir dir;
    SimulatorProcess sim;
};

const QByteArray ThreeSites = "name,AccountNumber,PrintInfo.SerialNumber\n"
                              "Warehouse,4701,SN-1\n"
                              "Office,4702,SN-2\n"
                              "Shop,4703,SN-3\n";

} // namespace

// Row 1 is written; the device of row 2 does not answer, the installer
// connects another and retries; row 3 follows. Each row leaves its project
// file, its report and a journal entry for every attempt.
TEST_F(CliProvisionTest, ThreeRowsWithASilentDeviceOnRowTwoThenARetry) {
    const QString link = path("tty");
    sim.start({"--quiet", "--state", path("first.state"), "--link", link});
    // The questions are checked in their English words.
    ProvisionRun run(dir.path(),
                     {writeTemplate(), writeTable(ThreeSites), "--port", link, "--reports",
                      path("reports"), "--language", SKARVION_LANG_SOURCE_DIR "/English.ini"});

    ASSERT_TRUE(run.waitForErr("row 1 Warehouse: connect the device and press Enter"))
        << run.err().toStdString();
    run.type("\n");
    ASSERT_TRUE(run.waitForOut("row 1 Warehouse: done")) << run.err().toStdString();
    EXPECT_EQ(sim::LoadState(path("first.state").toStdString()), stored(site("4701", "SN-1")));

    sim.stop();
    sim.start({"--quiet", "--silent", "--link", link});
    ASSERT_TRUE(run.waitForErr("row 2 Office: connect the device")) << run.err().toStdString();
    run.type("\n");
    ASSERT_TRUE(run.waitForErr("row 2 Office failed: r retries")) << run.err().toStdString();

    sim.stop();
    sim.start({"--quiet", "--state", path("second.state"), "--link", link});
    run.type("r\n");
    ASSERT_TRUE(run.waitForOut("row 2 Office: done")) << run.err().toStdString();
    ASSERT_TRUE(run.waitForErr("row 3 Shop: connect the device")) << run.err().toStdString();
    run.type("\n");
    EXPECT_EQ(run.finish(), 0) << run.err().toStdString();
    EXPECT_TRUE(run.out().endsWith("done 3 (rows 1, 2, 3)\nfailed 0\nskipped 0\n"))
        << run.out().toStdString();
    // The retry and row 3 went to the second device, which keeps the last.
    EXPECT_EQ(sim::LoadState(path("second.state").toStdString()), stored(site("4703", "SN-3")));

    const std::pair<const char*, ConfigurationModel> files[] = {{"Warehouse", site("4701", "SN-1")},
                                                                {"Office", site("4702", "SN-2")},
                                                                {"Shop", site("4703", "SN-3")}};
    for (const auto& [name, expected] : files) {
        EXPECT_TRUE(ModelsEqual(expected, savedProject(QString(name) + ".SK2050"))) << name;
        QFile report(QDir(path("reports")).filePath(QString(name) + ".pdf"));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(report.read(5) == "%PDF-") << name;
    }

    QProcess journal;
    journal.setProcessEnvironment(CliEnvironmentIn(dir.path()));
    journal.start(SKARVION_CLI_PATH, {"journal", "--json"});
    ASSERT_TRUE(journal.waitForFinished(30000));
    QStringList entries; // oldest first: object and result
    for (const QJsonValue& entry : QJsonDocument::fromJson(journal.readAllStandardOutput()).array())
        entries.prepend(entry["object"].toString() + ' ' +
                        (entry["result"].toString() == "done" ? "done" : "failed"));
    EXPECT_EQ(entries, (QStringList{"4701 done", "4702 failed", "4702 done", "4703 done"}));
}

// One bad cell anywhere in the table stops the batch before the first write,
// naming the row, the column and the reason.
TEST_F(CliProvisionTest, ABadCellWritesNothing) {
    const QString port = sim.start({"--quiet", "--state", path("device.state")});
    ProvisionRun run(dir.path(), {writeTemplate(),
                                  writeTable("name,AccountNumber,Inputs[1].ReactionTime\n"
                                             "Warehouse,4701,10\n"
                                             "Office,4702,300\n"),
                                  "--port", port, "--yes"});
    EXPECT_EQ(run.finish(), 2);
    EXPECT_TRUE(run.err().contains("sites.csv: строка таблицы 2 (строка файла 3), столбец "
                                   "Inputs[1].ReactionTime: значение 300 вне пределов 0..255"))
        << run.err().toStdString();
    EXPECT_FALSE(QFile::exists(path("device.state")));
    EXPECT_FALSE(QFile::exists(path("Warehouse.SK2050")));
}

// A device that confirms the write but stores something else fails its row
// at the read-back, naming the field; its project file is not saved, and
// with --yes the batch goes on.
TEST_F(CliProvisionTest, TheReadBackCatchesADeviceThatStoresSomethingElse) {
    const QString port = sim.start({"--quiet", "--store-other"});
    ProvisionRun run(dir.path(),
                     {writeTemplate(), writeTable(ThreeSites.left(ThreeSites.indexOf("Office"))),
                      "--port", port, "--yes", "-o", path("projects"), "--language",
                      SKARVION_LANG_SOURCE_DIR "/English.ini"});
    EXPECT_EQ(run.finish(), 1);
    EXPECT_TRUE(run.out().contains("row 1 Warehouse: failed: " + port + ": "))
        << run.out().toStdString();
    EXPECT_TRUE(run.out().contains("Inputs[0].ReactionTime")) << run.out().toStdString();
    EXPECT_TRUE(run.out().endsWith("done 0\nfailed 1 (rows 1)\nskipped 0\n"))
        << run.out().toStdString();
    EXPECT_FALSE(QFile::exists(QDir(path("projects")).filePath("Warehouse.SK2050")));
}

// Without --yes every device waits for a line; the end of the input stops the
// batch before the next device is touched.
TEST_F(CliProvisionTest, TheEndOfTheInputStopsBeforeTheNextDevice) {
    const QString port = sim.start({"--quiet", "--state", path("device.state")});
    ProvisionRun run(dir.path(), {writeTemplate(), writeTable(ThreeSites), "--port", port,
                                  "--language", SKARVION_LANG_SOURCE_DIR "/English.ini"});
    EXPECT_EQ(run.finish(), 1);
    EXPECT_TRUE(run.out().endsWith("done 0\nfailed 0\nskipped 0\nnot started 3 (rows 1, 2, 3)\n"))
        << run.out().toStdString();
    EXPECT_FALSE(QFile::exists(path("device.state")));
}

// Ctrl+C in the middle of a write lets that device be finished; the batch
// stops before the next.
TEST_F(CliProvisionTest, CtrlCStopsBetweenDevicesNeverInAWrite) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "sends SIGINT";
#endif
    const QString port = sim.start({"--quiet", "--state", path("device.state")});
    ProvisionRun run(dir.path(),
                     {writeTemplate(), writeTable(ThreeSites), "--port", port, "--yes"});
    ASSERT_TRUE(run.waitForErr(QString::fromUtf8("Запись"))) << run.err().toStdString();
    run.interrupt();
    EXPECT_EQ(run.finish(), 1);
    // The output lines are in the built-in words too.
    EXPECT_TRUE(run.out().startsWith(QString::fromUtf8("строка 1 Warehouse: готово")))
        << run.out().toStdString();
    EXPECT_TRUE(run.out().endsWith(QString::fromUtf8("не начато 2 (строки 2, 3)\n")))
        << run.out().toStdString();
    EXPECT_TRUE(run.err().contains(QString::fromUtf8("остановлено по Ctrl+C")))
        << run.err().toStdString();
    EXPECT_EQ(sim::LoadState(path("device.state").toStdString()), stored(site("4701", "SN-1")));
}
