/*
 * Checks the list of languages built from the preferences and how additions are made to it. Each
 * language is stored as a LANGUAGE_NAME and LANGUAGE_PATH pair under one suffix. buildLanguageList
 * puts the built-in entry first and keeps the registered entries whose file exists and names the
 * same language; it deletes the pairs of the others. addLanguage and addLanguageFile store a new
 * pair under the smallest suffix that the given list leaves free, so the list passed in must be
 * rebuilt after each addition. shippedLanguageFolder finds the folder of shipped language files
 * from the program's folder.
 */
#include "locale/language_list.h"

#include "locale_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skarvion {
namespace {

class LanguageListTest : public test::PreferencesFixture {
  protected:
    // Stores a name and path pair the way a registered language is kept in the settings.
    void registerLanguage(const QString& suffix, const QString& name, const QString& file) {
        settings.setValue("LANGUAGE_NAME" + suffix, name);
        settings.setValue("LANGUAGE_PATH" + suffix, file);
    }

    static QStringList names(const std::vector<LanguageInfo>& list) {
        QStringList result;
        for (const LanguageInfo& entry : list)
            result.append(entry.name);
        return result;
    }
};

TEST_F(LanguageListTest, WithNothingRegisteredHoldsOnlyTheBuiltInLanguage) {
    const auto list = buildLanguageList(preferences);
    ASSERT_EQ(list.size(), 1u);
    // The built-in entry's name ends with a blank and its suffix is a bare underscore.
    EXPECT_EQ(list[0], LanguageInfo::builtInListEntry());
    EXPECT_EQ(list[0].name, QStringLiteral("Русский "));
    EXPECT_TRUE(list[0].builtIn);
    EXPECT_EQ(list[0].suffix, "_");
}

TEST_F(LanguageListTest, ListsValidLanguagesNewestFirstAndRemovesInvalidOnes) {
    // Suffixes _3 to _7 are each invalid in one way: a missing file, a file naming another
    // language, a file with no name, a blank path, and a name that differs only in case.
    registerLanguage("_1", "English", writeLanguageFile("en.ini", "English"));
    registerLanguage("_2", "Deutsch", writeLanguageFile("de.ini", "Deutsch"));
    registerLanguage("_3", "Gone", path("gone.ini"));
    registerLanguage("_4", "Other", writeLanguageFile("other.ini", "Different"));
    registerLanguage("_5", "Unnamed", writeFile("unnamed.ini", "[Language]\n"));
    registerLanguage("_6", "Blank", "   ");
    registerLanguage("_7", "english", path("en.ini")); // names compare exactly
    // A name without a path is left in the settings but not listed.
    settings.setValue("LANGUAGE_NAME_8", "No path");
    // Keys written in another case are still read, as suffix _9 shows.
    settings.setValue("language_name_9", "Українська");
    settings.setValue("Language_Path_9", writeLanguageFile("uk.ini", "Українська"));

    const auto list = buildLanguageList(preferences);
    // Entries follow the built-in one in falling suffix order: _9, _2, _1.
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Русский "), QStringLiteral("Українська"),
                                        "Deutsch", "English"}));
    EXPECT_EQ(list[1].suffix, "_9");
    EXPECT_EQ(list[3].path, path("en.ini"));
    EXPECT_FALSE(list[3].builtIn);

    for (const char* suffix : {"_3", "_4", "_5", "_6", "_7"}) {
        EXPECT_FALSE(settings.contains(QString("LANGUAGE_NAME") + suffix)) << suffix;
        EXPECT_FALSE(settings.contains(QString("LANGUAGE_PATH") + suffix)) << suffix;
    }
    EXPECT_TRUE(settings.contains("LANGUAGE_NAME_8")); // skipped, not removed
}

TEST_F(LanguageListTest, SelectorShowsTheLastEntryWithTheStoredName) {
    // Two entries share a name; the later one, at position 2, is the one the selector shows.
    const std::vector<LanguageInfo> list{LanguageInfo::builtInListEntry(),
                                         {"English", "a.ini", false, "_2"},
                                         {"English", "b.ini", false, "_1"}};
    EXPECT_EQ(selectedLanguagePosition(list, QString("English")), 2);
    // Names compare exactly, and an empty or absent name selects the built-in entry at 0.
    EXPECT_EQ(selectedLanguagePosition(list, QString("english")), 0);
    EXPECT_EQ(selectedLanguagePosition(list, QString()), 0);
    EXPECT_EQ(selectedLanguagePosition(list, std::nullopt), 0);

    EXPECT_EQ(languageAt(list, 2).path, "b.ini");
    // Position 0 and positions outside the list all give builtInLanguage(), not the list's own
    // entry.
    for (int position : {0, -1, 3})
        EXPECT_EQ(languageAt(list, position), LanguageInfo::builtInLanguage());
}

TEST_F(LanguageListTest, AddedLanguagesTakeTheSmallestFreeSuffix) {
    const QString first = writeLanguageFile("first.ini", "First");
    const QString second = writeLanguageFile("second.ini", "Second");
    auto list = buildLanguageList(preferences);
    EXPECT_EQ(addLanguageFile(preferences, list, first), "_1");
    // The list is rebuilt so that _1, just stored, is seen as taken and the next file gets _2.
    list = buildLanguageList(preferences);
    EXPECT_EQ(addLanguageFile(preferences, list, second), "_2");
    list = buildLanguageList(preferences);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Русский "), "Second", "First"}));

    ASSERT_TRUE(QFile::remove(first));
    // Rebuilding after the file is gone deletes _1, which makes it the smallest free suffix again.
    list = buildLanguageList(preferences);
    EXPECT_FALSE(settings.contains("LANGUAGE_NAME_1"));
    EXPECT_FALSE(settings.contains("LANGUAGE_PATH_1"));

    const QString third = writeLanguageFile("third.ini", "Third");
    EXPECT_EQ(addLanguageFile(preferences, list, third), "_1");
    EXPECT_EQ(settings.value("LANGUAGE_NAME_1").toString(), "Third");
    EXPECT_EQ(settings.value("LANGUAGE_PATH_1").toString(), third);
}

TEST_F(LanguageListTest, AddingRejectsMissingFilesAndNamesThatDoNotMatch) {
    const QString file = writeLanguageFile("x.ini", "X");
    const auto list = buildLanguageList(preferences);
    // Each of these is refused: an empty name, an empty path, a name the file does not give, a
    // file that is not there, and a file whose name is only blanks.
    EXPECT_EQ(addLanguage(preferences, list, "", file), std::nullopt);
    EXPECT_EQ(addLanguage(preferences, list, "X", ""), std::nullopt);
    EXPECT_EQ(addLanguage(preferences, list, "Y", file), std::nullopt);
    EXPECT_EQ(addLanguage(preferences, list, "X", path("missing.ini")), std::nullopt);
    EXPECT_EQ(addLanguageFile(preferences, list, writeFile("unnamed.ini", "[Main]\nName=  \n")),
              std::nullopt);
    // No refusal writes any LANGUAGE_ value.
    EXPECT_TRUE(preferences.valueNamesStartingWith("LANGUAGE_").isEmpty());
}

TEST_F(LanguageListTest, NoSuffixIsLeftWhenAllAreTaken) {
    std::vector<LanguageInfo> list{LanguageInfo::builtInListEntry()};
    // Fills suffixes _1 to _999, so position n of the list holds suffix _n.
    for (int n = 1; n <= 999; ++n)
        list.push_back({"L", "p", false, QString("_%1").arg(n)});
    EXPECT_EQ(freeLanguageSuffix(list), QString());
    // With no free suffix, even a valid file is refused.
    EXPECT_EQ(addLanguage(preferences, list, "X", writeLanguageFile("x.ini", "X")), std::nullopt);
    // Position 500 holds _500, so removing it frees exactly that suffix.
    list.erase(list.begin() + 500);
    EXPECT_EQ(freeLanguageSuffix(list), "_500");
}

TEST(ShippedLanguageFolder, IsFoundBesideAnInstalledOrABuiltProgram) {
    struct Case {
        const char* name;
        QStringList folders; // made below the temporary root
        QString program;
        QString expected;
    };
    // An installed program finds share/skarvion/lang beside its bin folder, a built one finds lang
    // two folders up, a Windows one finds lang in its own folder, and with none of these the
    // program's own folder is returned.
    const std::vector<Case> cases = {
        {"installed", {"usr/bin", "usr/share/skarvion/lang"}, "usr/bin", "usr/share/skarvion/lang"},
        {"build tree", {"build/src/app", "build/lang"}, "build/src/app", "build/lang"},
        {"beside the program (Windows)",
         {"Skarvion PRO/lang"},
         "Skarvion PRO",
         "Skarvion PRO/lang"},
        {"neither", {"opt/tool"}, "opt/tool", "opt/tool"},
    };
    for (const Case& c : cases) {
        // A fresh root for each case, so no case sees another's folders.
        QTemporaryDir root;
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        EXPECT_EQ(shippedLanguageFolder(root.filePath(c.program)), root.filePath(c.expected))
            << c.name;
    }
}

} // namespace
} // namespace skarvion
