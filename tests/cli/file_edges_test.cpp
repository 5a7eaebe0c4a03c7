// skarvion-cli where it meets the system: outputs that are pipes and
// terminals, standard output that fails, inputs without end, names that are
// not UTF-8, and language files that are no language files.

#include "cli_runner.h"

#include "model/model_operations.h"
#include "project/project_file.h"

#include "model_fixtures.h"
#include "sim/pseudo_terminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file_kind.h"
#include "named_pipe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace skarvion;
using skarvion::testing::CliRun;
using skarvion::testing::CliRunner;
using skarvion::testing::EnglishLanguageFile;
using skarvion::testing::InEnglish;
using skarvion::testing::IsCharacterDevice;
using skarvion::testing::IsFifo;
using skarvion::testing::NamedPipe;

namespace {

constexpr uid_t Nobody = 65534;

int lineCount(const QByteArray& text) {
    return static_cast<int>(text.count('\n'));
}

// A run may take no more memory than this: an input without end would need
// more, and ends in a crash instead of eating the machine's memory. Under
// AddressSanitizer the program cannot start with a data limit (its shadow
// memory counts as data); there the refusals alone show the bound.
void limitMemory([[maybe_unused]] QProcess& process) {
#ifndef __SANITIZE_ADDRESS__
    process.setChildProcessModifier([] {
        const rlimit limit{512u << 20, 512u << 20};
        ::setrlimit(RLIMIT_DATA, &limit);
    });
#endif
}

class CliFileEdges : public ::testing::Test {
  protected:
    // The far end of a pipe learns that the program stopped reading.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }

    void SetUp() override {
        cli.write("full.SK2050", ProjectFileBytes(skarvion::testing::FullyConfiguredModel()));
        json = cli.run({"export", "full.SK2050"}).out;
        ASSERT_FALSE(json.isEmpty());
    }

    // Runs a shell line with the program as "$0", for arguments that are not
    // text and so cannot be handed over as QStrings.
    // The line runs the program as "$0"; "$1" is the English language file.
    CliRun shell(const QString& line) const {
        QProcess process;
        process.setWorkingDirectory(cli.path("."));
        process.start("/bin/sh", {"-c", line, SKARVION_CLI_PATH, EnglishLanguageFile()});
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QStringList files() const {
        return QDir(cli.path(".")).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    CliRunner cli;
    QByteArray json;
};

} // namespace

// The output of export goes to a file, through a pipe, onto a terminal or to
// standard output, and nothing is put in the place of what was there.
TEST_F(CliFileEdges, OutputsAreWrittenThroughOrReplacedByTheirKind) {
    NamedPipe pipe(cli.path("pipe.json"));
    sim::PseudoTerminal terminal;
    ASSERT_TRUE(terminal.create()) << terminal.error();
    cli.write("old.json", "old");

    struct Case {
        QString output;
        std::function<void()> before;
        std::function<QByteArray(const CliRun&)> arrived;
        std::function<bool()> stillWhatItWas;
    };
    const Case cases[] = {
        {"-", [] {}, [](const CliRun& run) { return run.out; },
         [&] { return !QFileInfo::exists(cli.path("-")); }},
        {"old.json", [] {}, [&](const CliRun&) { return cli.read("old.json"); },
         [&] { return QFileInfo(cli.path("old.json")).isFile(); }},
        {"pipe.json", [&] { pipe.drain(); }, [&](const CliRun&) { return pipe.received(); },
         [&] { return IsFifo(cli.path("pipe.json")); }},
        {QString::fromStdString(terminal.path()), [] {},
         [&](const CliRun&) {
             QByteArray got;
             char chunk[4096];
             pollfd ready{terminal.masterFd(), POLLIN, 0};
             while (got.size() < json.size() && ::poll(&ready, 1, 5000) == 1) {
                 const ssize_t n = ::read(terminal.masterFd(), chunk, sizeof chunk);
                 if (n <= 0) break;
                 got.append(chunk, n);
             }
             return got;
         },
         [&] { return IsCharacterDevice(QString::fromStdString(terminal.path())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        c.before();
        const CliRun run = cli.run({"export", "full.SK2050", "-o", c.output});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(c.arrived(run), json);
        EXPECT_TRUE(c.stillWhatItWas());
    }
}

// Every command that prints fails when what it prints does not get through.
TEST_F(CliFileEdges, StandardOutputThatCannotBeWrittenFailsTheRun) {
    cli.write("other.json", R"({"TestDays": 3})");
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"export", "full.SK2050"}, 1},
        {{"export", "full.SK2050", "-o", "-"}, 1},
        {{"image", "full.SK2050"}, 1},
        {{"image", "full.SK2050", "-o", "-"}, 1},
        {{"verify", "full.SK2050"}, 1},
        {{"summary", "full.SK2050"}, 1},
        {{"new", "-o", "-"}, 1},
        {{"help"}, 1},
        {{"diff", "full.SK2050", "other.json"}, 2}, // trouble, not "they differ"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli.run(InEnglish(c.arguments), {}, [](QProcess& process) {
            process.setStandardOutputFile("/dev/full");
        });
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, "skarvion-cli: standard output: No space left on device\n");
    }
}

// A reader that has read enough and quit (head, grep -q) is no failure.
TEST_F(CliFileEdges, AReaderThatQuitIsNoFailure) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]); // the reader is gone before the first byte
    const int writeEnd = ends[1];
    for (const QStringList& arguments :
         {QStringList{"export", "full.SK2050"}, QStringList{"summary", "full.SK2050"}}) {
        const CliRun run = cli.run(arguments, {}, [writeEnd](QProcess& process) {
            process.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
        });
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "");
    }
    ::close(writeEnd);
}

// Inputs are read up to what a file of their kind can hold, and a file that
// cannot be read says why.
TEST_F(CliFileEdges, InputsAreBoundedAndRefusedWithTheirReason) {
    ASSERT_TRUE(QDir(cli.path(".")).mkdir("folder.SK2050"));
    ASSERT_TRUE(QFile::link(cli.path("loop-b.SK2050"), cli.path("loop-a.SK2050")));
    ASSERT_TRUE(QFile::link(cli.path("loop-a.SK2050"), cli.path("loop-b.SK2050")));
    ASSERT_TRUE(QFile::link("/dev/zero", cli.path("zero.json")));
    NamedPipe endless(cli.path("endless.SK2050"));
    endless.feed(QByteArray(65536, 'z'), true);
    NamedPipe fed(cli.path("fed.SK2050"));
    fed.feed(cli.read("full.SK2050"), false);

    const struct {
        QStringList arguments;
        int exitCode;
        const char* words;
    } cases[] = {
        {{"export", "fed.SK2050"}, 0, ""},
        {{"export", "folder.SK2050"}, 1, "folder.SK2050: это папка, а не файл"},
        {{"export", "loop-a.SK2050"}, 1, "loop-a.SK2050: символические ссылки замкнуты в кольцо"},
        {{"export", "absent.SK2050"}, 1, "Файл absent.SK2050 не найден."},
        {{"export", "/dev/zero"}, 1, "/dev/zero: слишком велик для файла проекта"},
        {{"export", "--raw", "/dev/zero"}, 1, "/dev/zero: слишком велик для образа устройства"},
        {{"export", "zero.json"}, 1, "zero.json: слишком велик для конфигурации JSON"},
        {{"export", "endless.SK2050"}, 1, "endless.SK2050: слишком велик для файла проекта"},
        {{"export", "/dev/null"}, 1, "/dev/null: Выбранный файл не является файлом проекта"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli.run(c.arguments, {}, limitMemory);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.words)) << run.err.toStdString();
        EXPECT_LE(lineCount(run.err), 1);
        if (c.exitCode == 0) {
            EXPECT_EQ(run.out, json);
        }
    }
}

// Permissions do not stop the administrator the tests run as in CI, so the
// program is run as nobody here.
TEST_F(CliFileEdges, AFileThatMayNotBeReadSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to start the program as another user";
    ASSERT_TRUE(QFile::setPermissions(
        cli.path("."), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
    cli.write("secret.SK2050", cli.read("full.SK2050"));
    ASSERT_TRUE(QFile::setPermissions(cli.path("secret.SK2050"), QFileDevice::ReadOwner));
    const CliRun run = cli.run({"export", "secret.SK2050"}, {}, [](QProcess& process) {
        process.setChildProcessModifier([] {
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(99);
        });
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "skarvion-cli: secret.SK2050: нет прав доступа\n");
}

// A name that is not UTF-8 would reach the system as other bytes: it is
// refused, and nothing is written under another name.
TEST_F(CliFileEdges, NamesThatAreNotUtf8AreRefused) {
    const QStringList before = files();
    const struct {
        const char* line;
        const char* argument;
    } cases[] = {
        {R"sh("$0" export "$(printf 'site\377.SK2050')")sh", "argument 2 (site\\xFF.SK2050)"},
        {R"sh("$0" export full.SK2050 -o "$(printf 'out\351.json')")sh",
         "argument 4 (out\\xE9.json)"},
        {R"sh("$0" new -o "$(printf 'new\200.SK2050')")sh", "argument 3 (new\\x80.SK2050)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CliRun run = shell(c.line + QString(R"sh( --language "$1")sh"));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, QByteArray("skarvion-cli: ") + c.argument +
                               " is not UTF-8 text; a file name must be\n");
    }
    EXPECT_EQ(files(), before);
}

TEST_F(CliFileEdges, ALanguageFileMustBeOne) {
    ASSERT_TRUE(QDir(cli.path(".")).mkdir("folder.ini"));
    cli.write("binary.ini", QByteArray("[Language]\nTREEINFO=x\n\0\x01\x02", 24));
    cli.write("plain.ini", "just some words\n");
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"absent.ini", "absent.ini: такого файла нет"},
        {"folder.ini", "folder.ini: это папка, а не файл"},
        // A file that is no language file cannot give the words of its
        // refusal: they are the built-in ones.
        {"binary.ini", "binary.ini: не является текстовым файлом"},
        {"plain.ini", "plain.ini: не содержит текстов языка"},
        {"/dev/zero", "/dev/zero: слишком велик для языкового файла"},
    };
    for (const auto& c : cases) {
        for (const QStringList& command : {QStringList{"summary", "full.SK2050"},
                                           QStringList{"report", "full.SK2050", "-o", "out.pdf"}}) {
            SCOPED_TRACE((command.first() + " --language " + c.file).toStdString());
            const CliRun run = cli.run(command + QStringList{"--language", c.file});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.startsWith(QByteArray("skarvion-cli: ") + c.words))
                << run.err.toStdString();
            EXPECT_EQ(lineCount(run.err), 1);
        }
    }
    EXPECT_FALSE(cli.exists("out.pdf"));
    const CliRun english = cli.run({"summary", "full.SK2050", "--section", "info", "--language",
                                    SKARVION_LANG_SOURCE_DIR "/English.ini"});
    EXPECT_EQ(english.exitCode, 0) << english.err.toStdString();
}

TEST_F(CliFileEdges, AnOptionTwiceOrAnOutputOverAnInputIsBadUsage) {
    ASSERT_TRUE(QFile::link(cli.path("full.SK2050"), cli.path("alias.SK2050")));
    const QByteArray project = cli.read("full.SK2050");
    const struct {
        QStringList arguments;
        const char* words;
    } cases[] = {
        {{"export", "full.SK2050", "-o", "a.json", "-o", "b.json"}, "option -o is given more"},
        {{"export", "full.SK2050", "-o", "a.json", "--output", "b.json"}, "is given more"},
        {{"export", "--raw", "--raw", "full.SK2050"}, "option --raw is given more than once"},
        {{"export", "full.SK2050", "-o", "full.SK2050"}, "the output full.SK2050 is also an input"},
        {{"image", "full.SK2050", "-o", "./full.SK2050"}, "is also an input"},
        {{"export", "full.SK2050", "-o", "alias.SK2050"}, "is also an input"},
        {{"report", "full.SK2050", "-o", "full.SK2050"}, "is also an input"},
        {{"summary", "full.SK2050", "--language", "full.SK2050", "--language", "full.SK2050"},
         "given more than once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli.run(InEnglish(c.arguments));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.words)) << run.err.toStdString();
        EXPECT_EQ(cli.read("full.SK2050"), project);
    }
    EXPECT_FALSE(cli.exists("a.json"));
    EXPECT_FALSE(cli.exists("b.json"));
}
