// The shared save path on Windows: user folders with Cyrillic names, paths
// beyond 260 characters, and a file another program holds open.

#include "project/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <windows.h>

using namespace skarvion;

namespace {

// An unopenable file yields a marker instead of empty bytes, so the failure output shows that the
// read failed.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Five 60-character folders plus separators already make 304 characters before the temporary root
// and the file name are added.
TEST(AtomicSaveOnWindows, WritesAndReplacesFilesInAnyFolder) {
    QTemporaryDir root;
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"Cyrillic folder", QString::fromUtf8("Документы/Проекты объекта")},
        {"path beyond 260 characters", QString(60, 'a') + '/' + QString(60, 'b') + '/' +
                                           QString(60, 'c') + '/' + QString(60, 'd') + '/' +
                                           QString(60, 'e')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(root.path()).mkpath(c.folder));
        const QString path =
            QDir(root.path()).filePath(c.folder + QString::fromUtf8("/объект.SK2050"));
        ASSERT_TRUE(SaveAtomically(path, "first").ok());
        // The second save replaces an existing file, not just creates one.
        ASSERT_TRUE(SaveAtomically(path, "second").ok());
        EXPECT_EQ(contents(path), "second");
        // A single file in the folder shows that nothing written on the way outlives the save.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1);
    }
}

TEST(AtomicSaveOnWindows, AFileAnotherProgramHoldsOpenIsReportedAndKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.SK2050");
    ASSERT_TRUE(SaveAtomically(path, "old").ok());
    // Open as another program would: shared for reading only, so the file can
    // be neither replaced nor deleted meanwhile.
    HANDLE held =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                    GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Status saved = SaveAtomically(path, "new");
    // The handle is closed before any assertion, since a failing ASSERT returns at once and would
    // leave the file held while QTemporaryDir removes it.
    CloseHandle(held);
    ASSERT_FALSE(saved.ok()) << "the save reported success";
    // The failure must carry either a detail or a reason.
    EXPECT_FALSE(saved.failure().detail.isEmpty() && saved.failure().why.empty());
    EXPECT_EQ(contents(path), "old");
    // Comparing the whole listing with the one name proves the old file survived and no other file
    // was created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"site.SK2050"})
        << "no temporary file is left";
}
