#include "project/file_stamp.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(FileStampTest, TellsAChangedOrRemovedFileFromAnUntouchedOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.SK2050");
    writeFile(path, "first contents");
    const auto known = StampOf(path);
    ASSERT_TRUE(known);
    EXPECT_EQ(*known, StampOfBytes("first contents"));
    EXPECT_EQ(ChangeSince(known, StampOf(path)), DiskChange::None);

    // A new time over the same bytes is no change.
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(120),
                        QFileDevice::FileModificationTime);
    touched.close();
    EXPECT_EQ(ChangeSince(known, StampOf(path)), DiskChange::None);

    // Same size, other bytes: only the digest tells.
    writeFile(path, "other contents");
    EXPECT_EQ(ChangeSince(known, StampOf(path)), DiskChange::Changed);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ChangeSince(known, StampOf(path)), DiskChange::Removed);
    // Nothing known (a project never saved) asks nothing.
    EXPECT_EQ(ChangeSince(std::nullopt, StampOf(dir.path())), DiskChange::None);
    EXPECT_FALSE(StampOf(dir.path())); // a folder is no file
}
