// The file layer at the edges where it meets the system: inputs and outputs
// that are pipes, terminals, devices, folders and loops of links.

#include "project/atomic_save.h"
#include "project/input_file.h"

#include "sim/pseudo_terminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "english_texts.h"
#include "file_kind.h"
#include "named_pipe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace skarvion;
using skarvion::testing::EnglishReason;
using skarvion::testing::IsCharacterDevice;
using skarvion::testing::IsFifo;
using skarvion::testing::NamedPipe;
using Reason = InputReadFailure::Reason;

namespace {

// Returns an empty array when the file cannot be opened, so a missing output compares unequal to
// any non-empty expected bytes instead of stopping the test here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only leaves this helper on failure; the calling test goes on
// and later steps then find the file missing.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets a fresh temporary folder, and path() names entries inside it.
class NonRegularFilesTest : public ::testing::Test {
  protected:
    // Ignoring SIGPIPE for the whole suite makes writing to a pipe with no reader return an error
    // rather than end the test process, which matters because some outputs here are pipes.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// Every case goes through ReadInputFile with the same bound. A case with bytes must read exactly
// those bytes. A case without them must be refused with the given reason, with the input path as
// subject, and with the words somewhere in the English text.
TEST_F(NonRegularFilesTest, EveryKindOfInputIsReadWithinItsBoundOrRefusedWithItsReason) {
    // The bound is inclusive: "exact" holds 1000 bytes and must be read, while "over" holds 1001
    // and must be refused as TooLarge.
    constexpr InputBound bound{1000, "FILE_ERR_TOO_LARGE_JSON"};
    writeFile(path("file"), "contents");
    writeFile(path("exact"), QByteArray(1000, 'e'));
    writeFile(path("over"), QByteArray(1001, 'o'));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The link points at a name that is never created, so it resolves to nothing and must be
    // reported as NotFound, the same as an absent path.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    // loop-a and loop-b point at each other, so following either never reaches a file.
    ASSERT_TRUE(QFile::link(path("loop-b"), path("loop-a")));
    ASSERT_TRUE(QFile::link(path("loop-a"), path("loop-b")));
    NamedPipe fed(path("fed-pipe"));
    fed.feed("through a pipe");
    // /dev/zero never reaches end of input, so expecting TooLarge for it and for this pipe means
    // the reader must give up once the bound is passed instead of reading to the end.
    NamedPipe endless(path("endless-pipe"));
    endless.feed(QByteArray(4096, 'z'), true);

    // When bytes is empty the case expects a refusal, and only then are reason and words checked.
    struct Case {
        QString input;
        std::optional<QByteArray> bytes; // read, or refused for `reason`
        Reason reason;
        const char* words;
    };
    // /dev/null is read as empty bytes, not as a failure. "file/inside" fails with the system's
    // own wording because "file" is a regular file used as a folder.
    const Case cases[] = {
        {path("file"), "contents", {}, ""},
        {path("exact"), QByteArray(1000, 'e'), {}, ""},
        {fed.path(), "through a pipe", {}, ""},
        {"/dev/null", QByteArray(), {}, ""},
        {path("over"),
         {},
         Reason::TooLarge,
         "is larger than a JSON configuration can be (1000 bytes at most)"},
        {"/dev/zero", {}, Reason::TooLarge, "is larger than a JSON configuration can be"},
        {endless.path(), {}, Reason::TooLarge, "is larger than a JSON configuration can be"},
        {path("folder"), {}, Reason::Folder, "is a folder"},
        {path("absent"), {}, Reason::NotFound, "no such file"},
        {path("dangling"), {}, Reason::NotFound, "no such file"},
        {path("loop-a"), {}, Reason::LinkLoop, "symbolic links lead round in a loop"},
        {path("file/inside"), {}, Reason::Other, "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const auto read = ReadInputFile(c.input, bound);
        if (c.bytes) {
            ASSERT_TRUE(read.ok()) << EnglishReason(read.failure()).toStdString();
            EXPECT_EQ(*read, *c.bytes);
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure().reason, c.reason);
        // The subject is the path as given, so dangling and loop-a report their own link names,
        // not the names they point to.
        EXPECT_EQ(read.failure().subject, c.input);
        const QString reason = EnglishReason(read.failure());
        EXPECT_TRUE(reason.contains(c.words)) << reason.toStdString();
    }
}

// A regular file is replaced whole; anything else that stands at the name is
// written through and stays what it is.
TEST_F(NonRegularFilesTest, EveryKindOfOutputIsReplacedOrWrittenThrough) {
    const QByteArray bytes = "new contents";
    writeFile(path("old"), "old contents");
    writeFile(path("target"), "old target");
    // The save must reach "target" while "link" stays a symbolic link, so the save writes through
    // the link instead of replacing it.
    ASSERT_TRUE(QFile::link(path("target"), path("link")));
    // For the pipe case, the before step calls drain() and received() later gives what arrived.
    // The pipe must still be a FIFO after the save, not a regular file put in its place.
    NamedPipe pipe(path("pipe"));
    sim::PseudoTerminal terminal;
    ASSERT_TRUE(terminal.create()) << terminal.error();
    // The save writes to the terminal's device path, and the bytes are read back from its master
    // descriptor.
    const QString terminalPath = QString::fromStdString(terminal.path());

    struct Case {
        QString output;
        std::function<void()> before;
        std::function<QByteArray()> arrived; // what reached the other side
        std::function<bool()> stillWhatItWas;
    };
    // Only the "old" case uses oldInode. Cases run in array order, so its before step records the
    // inode before the save and its check compares against it afterwards.
    ino_t oldInode = 0;
    const Case cases[] = {
        {path("new"), [] {}, [&] { return readAll(path("new")); },
         [&] { return QFileInfo(path("new")).isFile(); }},
        {path("old"),
         [&] {
             // A different inode at the same name after the save tells replacement apart from
             // rewriting the same file in place.
             struct stat info {};
             ::stat(QFile::encodeName(path("old")).constData(), &info);
             oldInode = info.st_ino;
         },
         [&] { return readAll(path("old")); },
         [&] {
             struct stat info {};
             ::stat(QFile::encodeName(path("old")).constData(), &info);
             return info.st_ino != oldInode; // a new file took the old one's place
         }},
        {path("link"), [] {}, [&] { return readAll(path("target")); },
         [&] { return QFileInfo(path("link")).isSymLink(); }},
        {pipe.path(), [&] { pipe.drain(); }, [&] { return pipe.received(); },
         [&] { return IsFifo(pipe.path()); }},
        {terminalPath, [] {},
         [&] {
             // poll waits at most 5000 ms for data on the master side. On timeout or error n
             // becomes -1 and the result is empty, so the equality check fails instead of the read
             // blocking.
             pollfd ready{terminal.masterFd(), POLLIN, 0};
             char chunk[256];
             const ssize_t n = ::poll(&ready, 1, 5000) == 1
                                   ? ::read(terminal.masterFd(), chunk, sizeof chunk)
                                   : -1;
             // One read takes up to 256 bytes, which is enough for the 12-byte payload.
             return n > 0 ? QByteArray(chunk, n) : QByteArray();
         },
         [&] { return IsCharacterDevice(QString::fromStdString(terminal.path())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        c.before();
        const Status saved = SaveAtomically(c.output, bytes);
        ASSERT_TRUE(saved.ok()) << EnglishReason(saved.failure()).toStdString();
        EXPECT_EQ(c.arrived(), bytes);
        EXPECT_TRUE(c.stillWhatItWas());
    }
}

// Each unwritable target is refused twice, first by CheckOutputTarget before any save and then by
// SaveAtomically itself. Both refusals must name the target and contain the same words.
TEST_F(NonRegularFilesTest, AnOutputThatCannotBeWrittenIsToldBeforeAndWhenSaving) {
    writeFile(path("file"), "a file");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        QString output;
        const char* words;
    } cases[] = {
        {path("folder"), "is a folder"},
        {path("missing/out.json"), "does not exist"},
        {path("file/out.json"), "is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        for (const Status& refused :
             {CheckOutputTarget(c.output), SaveAtomically(c.output, "bytes")}) {
            ASSERT_FALSE(refused.ok());
            EXPECT_EQ(refused.failure().subject, c.output);
            const QString reason = EnglishReason(refused.failure());
            EXPECT_TRUE(reason.contains(c.words)) << reason.toStdString();
        }
    }
    // After the refusals the folder is still a folder and "file" keeps its contents, so neither
    // call changed what was already there.
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(readAll(path("file")), "a file");
    // A new name in an existing folder and an existing regular file both pass the check.
    EXPECT_TRUE(CheckOutputTarget(path("new.SK2050")).ok());
    EXPECT_TRUE(CheckOutputTarget(path("file")).ok());
    // Hidden entries are counted too, so a dot-named file left by the check would also push the
    // count above one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "the check leaves no file behind";
}
