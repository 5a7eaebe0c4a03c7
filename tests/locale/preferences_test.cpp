/*
 * Tests Preferences over the fixture's QSettings store: stored values of the wrong kind read as
 * absent, written values survive reopening the ini file, names match an existing spelling without
 * regard to case, prefixed names sort by their trailing number, and recent-file lists are read and
 * saved. The fixture's `settings` and `preferences` share one store, so a raw setValue on
 * `settings` is what the next Preferences read sees.
 */
#include "locale/preferences.h"

#include "locale_fixtures.h"

#include <gtest/gtest.h>

namespace skarvion {
namespace {

using PreferencesTest = test::PreferencesFixture;

TEST_F(PreferencesTest, ValuesOfTheWrongKindReadAsAbsent) {
    // A list or byte array under a name that holds a number or text is not converted; each getter
    // gives nullopt.
    settings.setValue("FileCount", QStringList{"1", "2"});
    settings.setValue("WorkPath", QStringList{"C:", "x"});
    settings.setValue("CPUPort", QByteArray("\x01\x02", 2));
    EXPECT_EQ(preferences.fileCount(), std::nullopt);
    EXPECT_EQ(preferences.workPath(), std::nullopt);
    EXPECT_EQ(preferences.cpuPort(), std::nullopt);

    // Text that does not parse as a number reads as absent, while "7" parses to 7.
    settings.setValue("FileCount", "ten");
    EXPECT_EQ(preferences.fileCount(), std::nullopt);
    settings.setValue("FileCount", "7");
    EXPECT_EQ(preferences.fileCount(), 7);
    // Names never written give nullopt, but registeredLanguageName gives an empty QString instead.
    EXPECT_EQ(preferences.settingLanguage(), std::nullopt);
    EXPECT_EQ(preferences.registeredLanguageName(), QString());
}

TEST_F(PreferencesTest, WrittenValuesReadBackAfterReopening) {
    preferences.setFileCount(4);
    preferences.setWorkPath("C:\\Projects\\");
    preferences.setCpuPort("COM3");
    preferences.setSettingLanguage("English");
    preferences.setSettingPlugin("Skarvion 2050");
    // The writes are flushed to the file before a second QSettings opens it, so the reopened
    // reader sees them.
    preferences.sync();

    QSettings reopened(path("settings.ini"), QSettings::IniFormat);
    const Preferences again(reopened);
    EXPECT_EQ(again.fileCount(), 4);
    EXPECT_EQ(again.workPath(), "C:\\Projects\\");
    EXPECT_EQ(again.cpuPort(), "COM3");
    EXPECT_EQ(again.settingLanguage(), "English");
    EXPECT_EQ(again.settingPlugin(), "Skarvion 2050");
}

TEST_F(PreferencesTest, WritesKeepTheCaseOfAnExistingName) {
    settings.setValue("language_name_1", "old");
    // A write whose name differs only in case replaces the value under the spelling already stored
    // rather than adding a second name.
    preferences.writeString("LANGUAGE_NAME_1", "new");
    EXPECT_EQ(settings.value("language_name_1").toString(), "new");
#ifdef Q_OS_WIN
    // Windows compares value names without case: both spellings are one value.
    EXPECT_EQ(settings.allKeys().size(), 1);
    // storedName gives an empty string when no stored name matches in any case.
    EXPECT_EQ(preferences.storedName("LANGUAGE_NAME_2"), QString());
    return;
#endif
    EXPECT_FALSE(settings.contains("LANGUAGE_NAME_1"));
    // storedName maps any casing to the spelling actually stored.
    EXPECT_EQ(preferences.storedName("Language_Name_1"), "language_name_1");
    EXPECT_EQ(preferences.storedName("LANGUAGE_NAME_2"), QString());
}

TEST_F(PreferencesTest, NamesWithAPrefixComeInTheOrderOfTheirNumbers) {
    for (const char* name : {"LANGUAGE_NAME_10", "language_name_2", "LANGUAGE_NAMEX",
                             "LANGUAGE_NAME_1", "LANGUAGE_PATH_1", "SettingLanguage"})
        settings.setValue(name, "x");
    // The prefix match ignores case; numbered names sort by number, so 10 follows 2, the
    // unnumbered LANGUAGE_NAMEX comes last, and LANGUAGE_PATH_1 and SettingLanguage are left out.
    EXPECT_EQ(
        preferences.valueNamesStartingWith("LANGUAGE_NAME"),
        (QStringList{"LANGUAGE_NAME_1", "language_name_2", "LANGUAGE_NAME_10", "LANGUAGE_NAMEX"}));
}

TEST_F(PreferencesTest, RecentFilesReadUpToTheListLengthAndSkipEmptyOrWrongValues) {
    for (int n = 1; n <= 20; ++n)
        settings.setValue(QString("File%1").arg(n), QString("f%1").arg(n));
    settings.setValue("File2", "");
    settings.setValue("File3", QStringList{"a", "b"});
    // Only File1..File5 are looked at: File2 is empty and File3 holds a list, so f1, f4 and f5
    // remain.
    EXPECT_EQ(preferences.recentFiles(5), (std::vector<QString>{"f1", "f4", "f5"}));
    EXPECT_EQ(preferences.recentFiles(40).size(), 14u); // File1..File16 without File2 and File3
    // A length of zero reads no entry at all.
    EXPECT_TRUE(preferences.recentFiles(0).empty());
}

TEST_F(PreferencesTest, SavingRecentFilesLeavesNoStaleEntryBehind) {
    preferences.saveRecentFiles({"a", "b", "c", "d"}, 10);
    // The second save replaces the first: FileCount becomes 6, the empty entry leaves File2 unset,
    // and File4 from the first save is removed.
    preferences.saveRecentFiles({"x", "", "y"}, 6);
    EXPECT_EQ(preferences.fileCount(), 6);
    EXPECT_EQ(preferences.readString("File1"), "x");
    EXPECT_FALSE(preferences.contains("File2"));
    EXPECT_EQ(preferences.readString("File3"), "y");
    EXPECT_FALSE(preferences.contains("File4"));
    EXPECT_EQ(preferences.recentFiles(6), (std::vector<QString>{"x", "y"}));
}

} // namespace
} // namespace skarvion
