/*
 * Runs the command-line program through CliRunner and checks its file commands: new, export,
 * import, image, verify, diff and the --set option. Each test's SetUp first writes full.SK2050
 * from the fully configured fixture model, so most tests start from one known project. The exit
 * codes checked are 0 for success, 1 for a file that is refused, fails to be written or differs,
 * and 2 for bad usage or bad input. The failure tests also check that an output which could not be
 * made keeps its old contents.
 */
#include "cli_runner.h"

#include "model/device_image.h"
#include "model/model_operations.h"
#include "project/project_file.h"

#include "file_size_limit.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::CliRun;
using skarvion::testing::CliRunner;
using skarvion::testing::EnglishLanguageFile;
using skarvion::testing::InEnglish;

namespace {

class CliFileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every test in this fixture can read full.SK2050 as a known, fully configured project
        // without creating it first.
        cli.write("full.SK2050", ProjectFileBytes(skarvion::testing::FullyConfiguredModel()));
    }
    // gtest builds a new fixture for each test, so each test gets its own runner.
    CliRunner cli;
};

using skarvion::testing::FileSizeLimit;

// Counts newline bytes only, so a message without a trailing newline counts as zero lines, and a
// check for one line means exactly one '\n'.
int lineCount(const QByteArray& text) {
    return static_cast<int>(text.count('\n'));
}

} // namespace

TEST_F(CliFileCommands, NewWritesAFreshProject) {
    const auto run = cli.run({"new", "-o", "fresh.SK2050"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The new project must match the startup model byte for byte, and verify must then accept it.
    EXPECT_EQ(cli.read("fresh.SK2050"), ProjectFileBytes(StartupModel()));
    EXPECT_EQ(cli.run({"verify", "fresh.SK2050"}).exitCode, 0);
}

TEST_F(CliFileCommands, ExportImportRoundTripIsByteExact) {
    ASSERT_EQ(cli.run({"export", "full.SK2050", "-o", "full.json"}).exitCode, 0);
    const auto run = cli.run({"import", "full.json", "-o", "again.SK2050"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Exporting to JSON and importing that JSON back must give exactly the bytes of the starting
    // project.
    EXPECT_EQ(cli.read("again.SK2050"), cli.read("full.SK2050"));

    const auto toStdout = cli.run({"export", "full.SK2050"});
    // Without -o, export prints the same JSON to standard output that it writes to a file with -o.
    EXPECT_EQ(toStdout.out, cli.read("full.json"));
}

TEST_F(CliFileCommands, ImageAndRawExport) {
    ASSERT_EQ(cli.run({"image", "full.SK2050", "-o", "full.bin"}).exitCode, 0);
    const QByteArray image = cli.read("full.bin");
    ASSERT_EQ(image.size(), DeviceImageSize);
    // The project file holds the device image at byte offset 11, and the written .bin must equal
    // those DeviceImageSize bytes.
    EXPECT_EQ(image, cli.read("full.SK2050").mid(11, DeviceImageSize));

    const auto dump = cli.run({"image", "full.SK2050"});
    // Without -o, image prints a dump of 57 lines whose first line starts at offset "0000: ".
    EXPECT_EQ(lineCount(dump.out), 57);
    EXPECT_TRUE(dump.out.startsWith("0000: "));

    const auto raw = cli.run({"export", "--raw", "full.bin"});
    EXPECT_EQ(raw.exitCode, 0);
    // --raw reads a bare device image instead of a project, and the JSON it prints must carry the
    // fixture's SMS centre number.
    EXPECT_TRUE(raw.out.contains("\"SmsCentreNumber\": \"+79168999100\""));

    cli.write("short.bin", QByteArray(899, '\0'));
    // A file of 899 zero bytes is refused by export --raw with exit 1.
    EXPECT_EQ(cli.run({"export", "--raw", "short.bin"}).exitCode, 1);
}

TEST_F(CliFileCommands, VerifySpeaksTheDesktopWords) {
    QByteArray damaged = cli.read("full.SK2050");
    // Flipping the low bit of byte 100 leaves the file's size unchanged, and verify must report it
    // as a structure error.
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    cli.write("damaged.SK2050", damaged);
    cli.write("tiny.SK2050", "SK3X5CR");
    struct Case {
        const char* file;
        const char* words;
    };
    const Case cases[] = {
        {"damaged.SK2050", "Ошибка в структуре файла!"},
        {"tiny.SK2050", "Выбранный файл не является файлом проекта"},
        {"absent.SK2050", "не найден."},
    };
    // Each refusal must exit 1 with exactly one line on standard error that names both the file
    // and the reason.
    for (const Case& c : cases) {
        const auto run = cli.run({"verify", c.file});
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_TRUE(run.err.contains(c.words)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.file)) << run.err.toStdString();
        EXPECT_EQ(lineCount(run.err), 1);
    }
}

// A message that happens to hold the file's name among its words still names the file.
TEST_F(CliFileCommands, RefusedFileIsNamedEvenWhenTheMessageHoldsItsName) {
    const QString name = QString::fromUtf8("проекта");
    cli.write(name, "not a project");
    const auto run = cli.run({"verify", name});
    EXPECT_EQ(run.exitCode, 1);
    // The whole line is compared, so the name prefix before the colon must be there even though
    // the message already contains the same word.
    EXPECT_EQ(run.err, "skarvion-cli: проекта: Выбранный файл не является файлом проекта\n");
}

TEST_F(CliFileCommands, BadJsonWritesNothingAndNamesTheField) {
    cli.write("old.SK2050", "previous contents");
    struct Case {
        QByteArray json;
        const char* path;
    };
    const Case cases[] = {
        {R"({"Inputs": [{}, {"ReactionTime": 256}]})", "Inputs[1].ReactionTime"},
        {R"({"Outputs": [{"OnText": 5}]})", "Outputs[0].OnText"},
        {R"({"NoSuchField": 1})", "NoSuchField"},
        {R"({"Inputs": )", "bad.json"},
    };
    // bad.json is rewritten on each pass, and a failed import must exit 2 and leave old.SK2050 as
    // it was.
    for (const Case& c : cases) {
        cli.write("bad.json", c.json);
        const auto run = cli.run({"import", "bad.json", "-o", "old.SK2050"});
        EXPECT_EQ(run.exitCode, 2) << c.json.toStdString();
        EXPECT_TRUE(run.err.contains(c.path)) << run.err.toStdString();
        EXPECT_EQ(cli.read("old.SK2050"), "previous contents");
    }
}

// --set changes one field of what new and import build, in the order given,
// as often as it is given.
TEST_F(CliFileCommands, SetChangesFieldsOfNewAndImport) {
    // ReactionTime of Inputs[1] is set twice and the later value, 26, wins. Indices in paths count
    // from zero while input() and phone() count from one, so Inputs[1] is input(2) and
    // PhoneBook[0] is phone(1).
    const auto created =
        cli.run({"new", "-o", "site.SK2050", "--set", "AccountNumber=4711", "--set",
                 "PrintInfo.SerialNumber=SN-0042", "--set", "Inputs[1].ReactionTime=25", "--set",
                 "Inputs[1].ReactionTime=26"});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    ConfigurationModel expected = StartupModel();
    SetAccountNumber(expected, "4711");
    expected.PrintInfo.SerialNumber = "SN-0042";
    expected.input(2).ReactionTime = 26;
    EXPECT_EQ(cli.read("site.SK2050"), ProjectFileBytes(expected));

    // The JSON gives only the first phone book entry. --set then replaces its Number, while Empty
    // keeps the 0 taken from the JSON.
    cli.write("base.json", R"({"PhoneBook": [{"Number": "1", "Empty": 0}]})");
    const auto imported = cli.run({"import", "base.json", "-o", "imported.SK2050", "--set",
                                   "PhoneBook[0].Number=+79001234567"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    expected = StartupModel();
    expected.phone(1).Number = "+79001234567";
    expected.phone(1).Empty = 0;
    EXPECT_EQ(cli.read("imported.SK2050"), ProjectFileBytes(expected));
}

// A bad --set is bad input naming the path; nothing is written.
TEST_F(CliFileCommands, BadSetWritesNothingAndNamesThePath) {
    cli.write("base.json", "{}");
    cli.write("old.SK2050", "previous contents");
    // The cases cover a value out of range, an unknown field, a --set without '=' and an
    // AccountNumber value that import refuses.
    const std::pair<QStringList, const char*> cases[] = {
        {{"new", "-o", "old.SK2050", "--set", "Inputs[1].ReactionTime=256"},
         "Inputs[1].ReactionTime"},
        {{"new", "-o", "old.SK2050", "--set", "PrintInfo.Colour=1"}, "PrintInfo.Colour"},
        {{"new", "-o", "old.SK2050", "--set", "AccountNumber"},
         "AccountNumber: expected PATH=VALUE"},
        {{"import", "base.json", "-o", "old.SK2050", "--set", "AccountNumber=12345"},
         "AccountNumber"},
    };
    for (const auto& [arguments, path] : cases) {
        // InEnglish is used so that the expected words, such as "expected PATH=VALUE", appear in
        // the error text.
        const auto run = cli.run(InEnglish(arguments));
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(path)) << run.err.toStdString();
        EXPECT_EQ(cli.read("old.SK2050"), "previous contents");
    }
}

TEST_F(CliFileCommands, DiffListsChangedFields) {
    cli.write("a.json", R"({"Inputs": [{}, {"ReactionTime": 10}]})");
    cli.write("b.json", R"({"Inputs": [{}, {"ReactionTime": 12}]})");
    const auto differ = cli.run({"diff", "a.json", "b.json"});
    EXPECT_EQ(differ.exitCode, 1);
    // Files that differ give exit 1 and print one line per changed field in the form "path: old ->
    // new".
    EXPECT_EQ(differ.out, "Inputs[1].ReactionTime: 10 -> 12\n");

    EXPECT_EQ(cli.run({"diff", "a.json", "a.json"}).exitCode, 0);
    ASSERT_EQ(cli.run({"import", "a.json", "-o", "a.SK2050"}).exitCode, 0);
    ASSERT_EQ(cli.run({"export", "a.SK2050", "-o", "a2.json"}).exitCode, 0);
    // A project compared with its own export prints nothing, so diff compares what the files
    // describe rather than their kinds.
    EXPECT_EQ(cli.run({"diff", "a.SK2050", "a2.json"}).out, "");
    // A missing input is trouble, exit 2, and not the exit 1 that means the files differ.
    EXPECT_EQ(cli.run({"diff", "a.json", "missing.SK2050"}).exitCode, 2);
}

// --labels names each field as the window does, in the language chosen.
TEST_F(CliFileCommands, DiffWithLabelsNamesFieldsAsTheWindowDoes) {
    cli.write("a.json", R"({"Inputs": [{}, {"ReactionTime": 5, "SmsPhones": [0, 3]}]})");
    cli.write("b.json", R"({"Inputs": [{}, {"ReactionTime": 25, "SmsPhones": [0, 0]}]})");
    const auto russian = cli.run({"diff", "--labels", "a.json", "b.json"});
    EXPECT_EQ(russian.exitCode, 1) << russian.err.toStdString();
    // Without --language the labels are Russian. Raw values are shown in units: ReactionTime 5
    // shows as "2,5 сек" and 25 as "12,5 сек", and SmsPhones entry 3 shows as "Телефон 3" while 0
    // shows as "нет".
    EXPECT_EQ(QString::fromUtf8(russian.out),
              QString::fromUtf8("Вход 2 › Время › Задержка на сработку: 2,5 сек ≠ 12,5 сек\n"
                                "Вход 2 › Способ отправки отчета › SMS › Номер телефона 2: "
                                "Телефон 3 ≠ нет\n"));

    const auto english =
        cli.run({"diff", "a.json", "b.json", "--labels", "--language", EnglishLanguageFile()});
    EXPECT_TRUE(QString::fromUtf8(english.out)
                    .startsWith(QString::fromUtf8("Input 2 › Times › Alarm delay: ")))
        << english.out.toStdString();

    EXPECT_EQ(cli.run({"diff", "--labels", "a.json", "a.json"}).exitCode, 0);
    EXPECT_EQ(cli.run({"diff", "--labels", "a.json", "missing.json"}).exitCode, 2);
    // The device takes the place of the second file only with --port.
    EXPECT_EQ(cli.run({"diff", "a.json"}).exitCode, 2);
    // --port together with two files is bad usage.
    EXPECT_EQ(cli.run({"diff", "a.json", "b.json", "--port", "/dev/null"}).exitCode, 2);
    // A trace is of the wire: two files have none to give.
    const auto traced = cli.run({"diff", "a.json", "b.json", "--trace", "t.trace"});
    EXPECT_EQ(traced.exitCode, 2);
    EXPECT_TRUE(traced.err.contains("--port")) << traced.err.toStdString();
}

TEST_F(CliFileCommands, UsageErrors) {
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"export"},
        {"export", "full.SK2050", "--colour"},
        {"import", "full.json"},
        {"new"},
    };
    for (const QStringList& arguments : cases) {
        const auto run = cli.run(arguments);
        // Each case is a usage error: no command, an unknown command, a missing input, an unknown
        // option, or import or new without -o.
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    }
}

TEST_F(CliFileCommands, FullDiskKeepsTheOldOutputFile) {
    // FileSizeLimit::Supported is false on systems without a file size limit, and the test is
    // skipped there.
    if (!FileSizeLimit::Supported) GTEST_SKIP() << "no file size limit on this system";
    cli.write("site.SK2050", "old project");
    cli.write("site.json", "old json");
    struct Case {
        QStringList arguments;
        QString output;
        QByteArray old;
    };
    const Case cases[] = {
        {{"new", "-o", "site.SK2050"}, "site.SK2050", "old project"},
        {{"export", "full.SK2050", "-o", "site.json"}, "site.json", "old json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CliRun run;
        {
            FileSizeLimit limit(512); // less than either output takes
            run = cli.run(c.arguments);
        }
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.output.toUtf8())) << run.err.toStdString();
        // When the write fails, the run must exit 1, name the output file, and leave that file's
        // old contents in place.
        EXPECT_EQ(cli.read(c.output), c.old);
    }
}
