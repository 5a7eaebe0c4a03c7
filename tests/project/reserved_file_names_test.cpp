/*
 * Checks that Windows device names are recognised anywhere in a path and that an atomic save to
 * one is refused on Windows.
 */
#include "project/atomic_save.h"
#include "project/reserved_file_names.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skarvion;

TEST(WindowsDeviceNames, AreKnownWhateverTheirFolderCaseOrExtension) {
    const struct {
        const char* path;
        bool device;
    } cases[] = {
        {"CON", true},
        {"nul", true},
        {"Aux.SK2050", true},
        {"C:\\work\\COM1", true},
        {"/tmp/lpt9.json", true},
        {"PRN:", true},
        {"NUL .txt", true},
        {"CONOUT$", true},
        {"COM0", false},
        {"COM10", false},
        {"CONSOLE", false},
        {"site.SK2050", false},
        {"nul/site.SK2050", false},
        {"", false},
    };
    // Only the last path component counts, in any case, with an extension, trailing colon or
    // spaces ignored; COM0, COM10 and a folder named nul are not devices.
    for (const auto& c : cases)
        EXPECT_EQ(IsWindowsDeviceName(c.path), c.device) << c.path;
}

// On Windows a save to a device name fails with a message and writes nothing;
// elsewhere such a name is an ordinary file.
TEST(WindowsDeviceNames, ASaveToOneIsRefusedOnlyOnWindows) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("NUL.SK2050");
    const Status saved = SaveAtomically(path, "data");
#ifdef Q_OS_WIN
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().why.key, "FILE_ERR_DEVICE_NAME");
    EXPECT_EQ(saved.failure().subject, path);
    // Not even a temporary file is left in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
#else
    EXPECT_TRUE(saved.ok());
#endif
}
