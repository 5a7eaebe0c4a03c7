/*
 * Tests the recent-files list: loading reads the stored paths and keeps only those the given check
 * reports as existing, saving puts the project first and writes the list back, and the size limit
 * comes from the FileCount preference or a default. MergeRecentFiles is the pure rule behind
 * saving and is checked case by case at the end.
 */
#include "project/recent_files.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace skarvion;

namespace {

class RecentFilesTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // A private INI file in the temporary folder, so each test starts from empty preferences.
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    Preferences preferences{settings};
    // Paths the load step treats as present; tests set it before loading to decide which stored
    // entries survive.
    std::set<QString> existing;

    void load(RecentFiles& list) {
        // The existence check consults only the existing set, never the file system.
        list.load(preferences, [&](const QString& p) { return existing.count(p) > 0; });
    }
};

} // namespace

TEST_F(RecentFilesTest, EmptyPreferencesGiveAnEmptyList) {
    RecentFiles list;
    load(list);
    EXPECT_TRUE(list.files().empty());
    EXPECT_EQ(list.maxItems(), RecentFiles::DefaultMaxItems);
}

TEST_F(RecentFilesTest, SavedProjectComesFirstAndMissingFilesAreDropped) {
    RecentFiles list;
    load(list);
    list.save(preferences, "/p/a.SK2050");
    list.save(preferences, "/p/b.SK2050");
    // Untitled is never recorded, and saving /p/a.SK2050 again moves it to the front instead of
    // adding it twice, so the stored order is a, b.
    list.save(preferences, "Untitled");
    list.save(preferences, "/p/a.SK2050");

    // Existence is checked on load, not on save, so it is set only now.
    existing = {"/p/a.SK2050", "/p/b.SK2050"};
    RecentFiles again;
    load(again);
    EXPECT_EQ(again.files(), (std::vector<QString>{"/p/a.SK2050", "/p/b.SK2050"}));

    existing = {"/p/b.SK2050"};
    RecentFiles afterDelete;
    load(afterDelete);
    EXPECT_EQ(afterDelete.files(), (std::vector<QString>{"/p/b.SK2050"}));
}

TEST_F(RecentFilesTest, ListSizeLimitsTheEntries) {
    // With a limit of 2, three saves keep only the newest two: /3, /2.
    settings.setValue("FileCount", 2);
    RecentFiles list;
    load(list);
    for (const char* f : {"/1", "/2", "/3"})
        list.save(preferences, f);
    EXPECT_EQ(list.files(), (std::vector<QString>{"/3", "/2"}));
    // Lowering the limit trims the list at once, keeping its front.
    list.setMaxItems(1);
    EXPECT_EQ(list.files(), (std::vector<QString>{"/3"}));

    settings.setValue("FileCount", "many"); // a value of the wrong kind is ignored
    RecentFiles other;
    load(other);
    EXPECT_EQ(other.maxItems(), RecentFiles::DefaultMaxItems);
}

// Two windows end one after the other: the second keeps what the first stored.
TEST_F(RecentFilesTest, AWindowEndingKeepsWhatAnotherStoredMeanwhile) {
    preferences.saveRecentFiles({"/x", "/y"}, 4);
    existing = {"/x", "/y", "/z", "/w"};
    RecentFiles first;
    RecentFiles second;
    load(first);
    load(second);
    // Both windows loaded /x, /y before either saved; the second merges in what the store holds by
    // then (/z, /x, /y) rather than writing its own older copy, giving /w, /z, /x, /y.
    first.save(preferences, "/z");
    second.save(preferences, "/w");
    EXPECT_EQ(preferences.recentFiles(4), (std::vector<QString>{"/w", "/z", "/x", "/y"}));
}

TEST_F(RecentFilesTest, MergingPutsTheProjectFirstAndEachPathOnce) {
    struct Case {
        const char* what;
        QString current;
        std::vector<QString> stored;
        std::vector<QString> known;
        int maxItems;
        std::vector<QString> merged;
    };
    const Case cases[] = {
        {"untitled adds nothing", "Untitled", {"/a"}, {"/b"}, 4, {"/a", "/b"}},
        {"current moves to the top", "/b", {"/a", "/b"}, {"/a", "/b"}, 4, {"/b", "/a"}},
        {"stored before known", "/c", {"/s"}, {"/k"}, 4, {"/c", "/s", "/k"}},
        {"cut to the size", "/c", {"/a", "/b"}, {"/d"}, 2, {"/c", "/a"}},
        {"no room at all", "/c", {"/a"}, {}, 0, {}},
    };
    // The current project comes first unless untitled, then stored, then known paths, each once,
    // cut to the limit: /c, /a, /b, /d at 2 gives /c, /a.
    for (const Case& c : cases)
        EXPECT_EQ(MergeRecentFiles(c.current, c.stored, c.known, c.maxItems), c.merged) << c.what;
}
