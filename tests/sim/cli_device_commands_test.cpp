// skarvion-cli read and write against skarvion-sim, as a user runs them.

#include "editor/field_names.h"
#include "link/device_operations.h"
#include "link/protocol_codec.h"
#include "model/device_image.h"
#include "model/model_operations.h"
#include "model/windows1251.h"
#include "model_fixtures.h"
#include "project/project_file.h"
#include "sim/state_file.h"
#include "simulator_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

struct CliRun {
    int exitCode;
    QString errors;
    QString out;
};

class CliDeviceCommandsTest : public ::testing::Test {
  protected:
    QString startSimulator(const QStringList& arguments) { return sim_.start(arguments); }
    void stopSimulator() { sim_.stop(); }

    CliRun cli(const QStringList& arguments) {
        QProcess process;
        // The runs journal their operations in the test's folder, not the user's.
        process.setProcessEnvironment(CliEnvironmentIn(dir.path()));
        process.start(SKARVION_CLI_PATH, arguments);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
                QString::fromUtf8(process.readAllStandardOutput())};
    }

    SimulatorProcess sim_;
    QTemporaryDir dir;
};

} // namespace

// The device keeps what was written across a restart, and a read gives it back.
TEST_F(CliDeviceCommandsTest, WriteThenReadAfterARestartRoundTripsAProject) {
    const QString written = dir.filePath("written.SK2050");
    const QString read = dir.filePath("read.SK2050");
    const QString state = dir.filePath("device.state");
    ASSERT_TRUE(WriteProjectFile(written, FullyConfiguredModel()).ok());

    const CliRun write =
        cli({"write", "--port", startSimulator({"--quiet", "--state", state}), written, "--yes"});
    EXPECT_EQ(write.exitCode, 0) << write.errors.toStdString();
    EXPECT_TRUE(write.errors.contains(QString::fromUtf8("Запись - завершено")));
    EXPECT_EQ(sim::LoadState(state.toStdString()),
              BuildPayload(EncodeImage(FullyConfiguredModel())) + std::string(Wire::Trailer))
        << "the device committed the payload and trailer it was sent";
    stopSimulator();

    const CliRun readRun =
        cli({"read", "--port", startSimulator({"--quiet", "--state", state}), "-o", read});
    EXPECT_EQ(readRun.exitCode, 0) << readRun.errors.toStdString();
    EXPECT_TRUE(readRun.errors.contains(QString::fromUtf8("Чтение - завершено")));

    ConfigurationModel expected = StartupModel();
    DecodeImage(EncodeImage(FullyConfiguredModel()), expected);
    expected.PrintInfo.FirmwareVersion = " SK2050 v5.10";
    ConfigurationModel actual = StartupModel();
    ASSERT_TRUE(ReadProjectFile(read, actual).ok());
    EXPECT_TRUE(ModelsEqual(expected, actual));
}

TEST_F(CliDeviceCommandsTest, SilentDeviceFailsAndWritesNoFile) {
    const QString out = dir.filePath("never.SK2050");
    const CliRun run = cli({"read", "--port", startSimulator({"--silent", "--quiet"}), "-o", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8("Устройство не отвечает")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliDeviceCommandsTest, DeclinedWriteChangesNothing) {
    const QString project = dir.filePath("p.SK2050");
    const QString state = dir.filePath("device.state");
    ASSERT_TRUE(WriteProjectFile(project, StartupModel()).ok());
    // Standard input is closed, so the question gets no "yes".
    const CliRun run = cli({"write", "--port", startSimulator({"--quiet", "--state", state}),
                            project, "--language", SKARVION_LANG_SOURCE_DIR "/English.ini"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("cancelled, nothing was sent")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(state));
}

namespace {

// The bytes of a trace's "sent" lines in order, as it shows them ("2B", or
// "**" where masked): a frame may be traced over several lines and writes.
QString sentBytes(const QString& trace) {
    static const QRegularExpression sent(
        QStringLiteral("\\bsent  ((?:[0-9A-F*]{2} )*[0-9A-F*]{2})"));
    QStringList bytes;
    for (const QString& line : trace.split('\n'))
        if (const auto m = sent.match(line); m.hasMatch()) bytes << m.captured(1);
    return bytes.join(' ');
}

// The lines a run printed on standard error that speak for the program
// (progress lines are the step texts alone).
QStringList programLines(const QString& errors) {
    QStringList lines;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith("skarvion-cli:")) lines.append(line);
    return lines;
}

} // namespace

// diff --port reads the device as read does and compares what it holds with
// the file: equal after the file was written, the changed fields after an
// edit, 2 when the device cannot be read.
TEST_F(CliDeviceCommandsTest, DiffWithTheDeviceComparesWhatItHolds) {
    const QString project = dir.filePath("site.SK2050");
    ConfigurationModel site = FullyConfiguredModel();
    site.PrintInfo.SerialNumber = "SN-7"; // kept by the tool, not by the device
    ASSERT_TRUE(WriteProjectFile(project, site).ok());
    const QString port = startSimulator({"--quiet"});
    ASSERT_EQ(cli({"write", "--port", port, project, "--yes"}).exitCode, 0);

    const QString trace = dir.filePath("diff.trace");
    const CliRun equal = cli({"diff", project, "--port", port, "--trace", trace});
    EXPECT_EQ(equal.exitCode, 0) << equal.errors.toStdString() << equal.out.toStdString();
    EXPECT_EQ(equal.out, "");
    QFile traced(trace);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly)) << "diff --port keeps a trace of its read";
    EXPECT_FALSE(sentBytes(QString::fromLatin1(traced.readAll())).isEmpty());

    ConfigurationModel edited = site;
    edited.input(2).ReactionTime = 25;
    edited.output(1).OnText = "OPEN";
    const QString editedFile = dir.filePath("edited.SK2050");
    ASSERT_TRUE(WriteProjectFile(editedFile, edited).ok());
    const CliRun differ = cli({"diff", "--labels", editedFile, "--port", port});
    EXPECT_EQ(differ.exitCode, 1) << differ.errors.toStdString();
    const QString expected = QString::fromUtf8(
        "Вход 2 › Время › Задержка на сработку: 12,5 сек ≠ %1\n"
        "Выход 1 › Управляющее SMS сообщение › Управляющие SMS: \"OPEN\" ≠ \"%2\"\n");
    EXPECT_EQ(differ.out.toStdString(),
              expected
                  .arg(FieldValueText("Inputs[1].ReactionTime",
                                      QString::number(site.input(2).ReactionTime), LanguageTexts()))
                  .arg(FromWindows1251(site.output(1).OnText))
                  .toStdString());

    stopSimulator();
    const CliRun silent = cli({"diff", project, "--port", startSimulator({"--silent", "--quiet"})});
    EXPECT_EQ(silent.exitCode, 2);
    EXPECT_TRUE(silent.errors.contains(QString::fromUtf8("Устройство не отвечает")))
        << silent.errors.toStdString();
}

// Every way a read fails ends in one line naming the port, the step that
// failed and the closing message; no file is written, and a device that
// floods the line does not make the program grow.
TEST_F(CliDeviceCommandsTest, EveryReadFaultIsOneLineNamingThePortAndTheStep) {
    const struct {
        QStringList simulator; // empty: no device at the port at all
        const char* step;
    } cases[] = {
        {{"--silent"}, "Устройство не отвечает"},
        {{"--dump-header", "DUMP004"}, "Эта программа не работает с этой версией устройства"},
        {{"--vanish", "before-dump-header"}, "Устройство отключено: связь через порт прервалась"},
        {{"--vanish", "in-dump-header"}, "Устройство отключено: связь через порт прервалась"},
        {{"--flood"}, "Устройство передаёт больше данных, чем бывает в конфигурации"},
        {{}, "Не удается открыть порт /nonexistent/tty: устройство не найдено"},
    };
    const QString out = dir.filePath("never.SK2050");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simulator.join(' ').toStdString());
        const QString port = c.simulator.isEmpty()
                                 ? "/nonexistent/tty"
                                 : startSimulator(c.simulator + QStringList{"--quiet"});
        const CliRun run = cli({"read", "--port", port, "-o", out, "--journal", "off"});
        if (!c.simulator.isEmpty()) stopSimulator();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(programLines(run.errors),
                  QStringList{"skarvion-cli: " + port + ": " + QString::fromUtf8(c.step) +
                              QString::fromUtf8(": Чтение - ошибка")})
            << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's own memory would hide the growth this looks for.
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, 100 * 1024) << "kilobytes at the most of any run";
#endif
}

TEST_F(CliDeviceCommandsTest, EveryWriteFaultIsOneLineNamingThePortAndTheStep) {
    const QString project = dir.filePath("p.SK2050");
    ASSERT_TRUE(WriteProjectFile(project, FullyConfiguredModel()).ok());
    const struct {
        QStringList simulator;
        const char* step;
    } cases[] = {
        {{"--corrupt-echo"}, "Устройство вернуло не те данные, что получило"},
        {{"--vanish", "before-dump-header"}, "Устройство отключено: связь через порт прервалась"},
        {{"--work-code", "1234"}, "Устройство отклонило код доступа; конфигурация не записана"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simulator.join(' ').toStdString());
        const QString port = startSimulator(c.simulator + QStringList{"--quiet"});
        const CliRun run = cli({"write", "--port", port, project, "--yes", "--journal", "off"});
        stopSimulator();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(programLines(run.errors),
                  QStringList{"skarvion-cli: " + port + ": " + QString::fromUtf8(c.step) +
                              QString::fromUtf8(": Запись - ошибка")})
            << run.errors.toStdString();
    }
}

// An output that cannot be written is known before the device is touched: the
// read does not run at all.
TEST_F(CliDeviceCommandsTest, ReadChecksItsOutputBeforeTouchingTheDevice) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        QString output;
        const char* words;
    } cases[] = {
        {dir.filePath("missing/read.SK2050"), "не существует"},
        {dir.filePath("folder"), "это папка, а не файл"},
    };
    const QString port = startSimulator({"--quiet"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const CliRun run = cli({"read", "--port", port, "-o", c.output, "--journal", "off"});
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << run.errors.toStdString() << " (no step of the exchange)";
        EXPECT_TRUE(lines[0].startsWith("skarvion-cli: " + c.output + ": "));
        EXPECT_TRUE(lines[0].contains(c.words)) << lines[0].toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
}

// A device that confirms the commit but keeps something else: the read-back
// names the field, the trace shows the frame and the read-back without the
// code digest, and --no-verify takes the device's word for it.
TEST_F(CliDeviceCommandsTest, VerifyAfterWriteCatchesADeviceThatStoresSomethingElse) {
    const QString project = dir.filePath("p.SK2050");
    const QString trace = dir.filePath("write.trace");
    ASSERT_TRUE(WriteProjectFile(project, FullyConfiguredModel()).ok());
    const QString port = startSimulator({"--quiet", "--store-other"});

    const CliRun verified =
        cli({"write", "--port", port, project, "--yes", "--journal", "off", "--trace", trace});
    EXPECT_EQ(verified.exitCode, 1);
    EXPECT_TRUE(verified.errors.contains("Inputs[0].ReactionTime"))
        << verified.errors.toStdString();
    EXPECT_TRUE(verified.errors.contains(QString::fromUtf8("может быть повреждена")));

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(sentBytes(text).contains("2B 2B 2B 2B 2B " + QStringList(16, "**").join(' ')))
        << "the frame, its digest masked";
    EXPECT_TRUE(text.contains("verify: read the configuration back"));
    EXPECT_TRUE(text.contains("failed: F2_VERIFY_ERR (Inputs[0].ReactionTime"));

    const CliRun trusted =
        cli({"write", "--port", port, project, "--yes", "--journal", "off", "--no-verify"});
    EXPECT_EQ(trusted.exitCode, 0) << trusted.errors.toStdString();
    EXPECT_FALSE(trusted.errors.contains(QString::fromUtf8("проверено")));
}

// A faithful device: the write says it was verified.
TEST_F(CliDeviceCommandsTest, WriteIsVerifiedByDefault) {
    const QString project = dir.filePath("p.SK2050");
    ASSERT_TRUE(WriteProjectFile(project, FullyConfiguredModel()).ok());
    const CliRun run =
        cli({"write", "--port", startSimulator({"--quiet"}), project, "--yes", "--journal", "off"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8("Запись - завершено, записанное проверено")));
}

// write --set writes the file's configuration with the fields changed, the
// file itself untouched; a bad --set is refused before the device is touched.
TEST_F(CliDeviceCommandsTest, WriteSetsFieldsOfWhatItWrites) {
    const QString project = dir.filePath("p.SK2050");
    const QString state = dir.filePath("device.state");
    ASSERT_TRUE(WriteProjectFile(project, FullyConfiguredModel()).ok());
    const QByteArray before = ProjectFileBytes(FullyConfiguredModel());
    const QString port = startSimulator({"--quiet", "--state", state});

    const CliRun bad = cli({"write", "--port", port, project, "--yes", "--journal", "off", "--set",
                            "Inputs[1].ReactionTime=300"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.errors.contains("Inputs[1].ReactionTime")) << bad.errors.toStdString();
    EXPECT_FALSE(QFile::exists(state));

    const CliRun run = cli({"write", "--port", port, project, "--yes", "--journal", "off", "--set",
                            "AccountNumber=4711", "--set", "Inputs[1].ReactionTime=25"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ConfigurationModel expected = FullyConfiguredModel();
    SetAccountNumber(expected, "4711");
    expected.input(2).ReactionTime = 25;
    EXPECT_EQ(sim::LoadState(state.toStdString()),
              BuildPayload(EncodeImage(expected)) + std::string(Wire::Trailer));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
