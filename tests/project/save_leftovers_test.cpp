/*
 * Tests how temporary files left by a cut-short save beside a project are recognised by name and
 * removed. RemoveSaveLeftovers takes the project path and a current time, deletes in the project's
 * folder only files that match the name rule, are old enough and hold a project's beginning or
 * nothing, and returns the removed paths.
 */
#include "project/save_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

// Writes a file with the given bytes and modification time.
void makeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush(); // a later flush would set the time again
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

TEST(SaveLeftoversTest, NamesOfTheSavesTemporaryFiles) {
    struct Case {
        const char* name;
        bool leftover;
    };
    const Case cases[] = {
        {"site.SK2050.aBcDeF", true},   {"site.SK2050.QwErty", true},
        {"site.SK2050.backup", false},  {"site.SK2050.BACKUP", false},
        {"site.SK2050.Backup", false},  {"site.SK2050.aBcDe", false},
        {"site.SK2050.aBcDeFg", false}, {"site.SK2050.aB3DeF", false},
        {"site.SK2050", false},         {"other.SK2050.aBcDeF", false},
        {"site.SK2050aBcDeF", false},
    };
    // A leftover is the project name, a dot and exactly six letters; five, seven, a digit or a
    // missing dot fail, and backup in any shown case is not one.
    for (const Case& c : cases)
        EXPECT_EQ(IsSaveLeftoverName("site.SK2050", c.name), c.leftover) << c.name;
}

// Only old leftovers of this project that hold a project's beginning go; a
// user's files, another project's and a save still running stay. (The names
// differ without regard to case, as on Windows.)
TEST(SaveLeftoversTest, RemovesOnlyOldLeftoversOfTheProject) {
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Twice the age limit back, so old files are clearly past it while files stamped now are not.
    const QDateTime old = now.addSecs(-2 * LeftoverAgeSeconds);
    const QString project = dir.filePath("site.SK2050");
    makeFile(project, "SK3X5CR project", old);
    makeFile(dir.filePath("site.SK2050.aBcDeF"), "SK3X5CR cut short", old);
    // An empty old file counts as a leftover and is removed.
    makeFile(dir.filePath("site.SK2050.XyZwVu"), "", old);
    makeFile(dir.filePath("site.SK2050.QwErTy"), "SK3X5CR in progress", now);
    makeFile(dir.filePath("site.SK2050.nOtEsS"), "my notes", old);
    makeFile(dir.filePath("site.SK2050.backup"), "SK3X5CR a copy", old);
    makeFile(dir.filePath("other.SK2050.aBcDeF"), "SK3X5CR other", old);
    // A folder with a leftover-like name must survive; only files go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("site.SK2050.FoLdEr"));

    // The time is passed in, so the age test is measured against the stamps just set.
    const QStringList removed = RemoveSaveLeftovers(project, now);
    // Only the cut-short file and the empty one.
    EXPECT_EQ(removed.size(), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("site.SK2050.aBcDeF")));
    EXPECT_FALSE(QFile::exists(dir.filePath("site.SK2050.XyZwVu")));
    for (const char* kept : {"site.SK2050", "site.SK2050.QwErTy", "site.SK2050.nOtEsS",
                             "site.SK2050.backup", "other.SK2050.aBcDeF", "site.SK2050.FoLdEr"})
        EXPECT_TRUE(QFile::exists(dir.filePath(kept))) << kept;
}
