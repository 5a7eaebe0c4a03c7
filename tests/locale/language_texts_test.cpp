/*
 * Checks LanguageTexts, which holds one text slot per key of the language table and starts with
 * the built-in Windows-1251 texts. applyLanguageFile brings each section it reads back to the
 * built-in texts and then puts in the non-blank texts the file gives, so nothing of an earlier
 * language survives there. The Language section is not read, and its slots keep their texts, when
 * the file's name equals the registered name passed in. applyLanguage does the same for a list
 * entry and records that entry as active; the tests also cover the locale of the texts and
 * malformed files.
 */
#include "locale/language_texts.h"

#include "locale/language_table.h"
#include "locale_fixtures.h"
#include "model/windows1251.h"

#include <gtest/gtest.h>

#include <random>

namespace skarvion {
namespace {

using test::cp1251;

class LanguageTextsTest : public test::LocaleFolder {
  protected:
    // Every slot holds the built-in text of its key.
    void expectAllBuiltIn() const {
        for (const LanguageKey& row : languageKeys())
            EXPECT_EQ(texts.text(row.key), LanguageTexts::builtInText(row.key)) << row.key;
    }

    LanguageTexts texts;
};

TEST_F(LanguageTextsTest, StartsWithTheBuiltInTexts) {
    expectAllBuiltIn();
    // Built-in texts are Windows-1251 bytes, so the expected values go through cp1251; uiText
    // gives the same text as a QString.
    EXPECT_EQ(texts.text("F2_PR_KEY_WRITE"), cp1251("Подготовка к смене ключа "));
    EXPECT_EQ(texts.text("TREEINPUT"), cp1251("Вход "));
    EXPECT_EQ(uiText(texts, "LM_FILE__"), QStringLiteral("Файл"));
    // A blank after the key is ignored in lookup.
    EXPECT_EQ(texts.text("LM_EDIT_A_UNDO "), cp1251("&Отменить"));
    EXPECT_TRUE(texts.activeLanguage().builtIn);
}

TEST_F(LanguageTextsTest, UnknownKeysGiveAnEmptyText) {
    // An unknown or empty key gives an empty text, both in the slots and among the built-in texts.
    EXPECT_EQ(texts.text("NO_SUCH_KEY"), "");
    EXPECT_EQ(texts.text(""), "");
    EXPECT_EQ(LanguageTexts::builtInText("NO_SUCH_KEY"), "");
}

TEST_F(LanguageTextsTest, FileTextsReplaceSlotsAndMissingOrBlankKeysFallBack) {
    const QString file = writeLanguageFile("de.ini", "Deutsch",
                                           "[Language]\r\n"
                                           " treeinfo = Einstellungen\r\n"
                                           "TREEPIN=\"   \"\r\n"
                                           "TREEPHONE=#\r\n"
                                           "TREEINPUT=Eingang\r\n"
                                           "REP_TIME=Zeit/Aparameter\r\n"
                                           "[Menu]\r\n"
                                           "LM_EDIT_A_UNDO=Отменить\r\n");
    // The key written with blanks around it and in lower case still fills TREEINFO.
    const LanguageLoadResult result = texts.applyLanguageFile(file, QString());
    EXPECT_EQ(result.status, LanguageLoadStatus::Applied);
    EXPECT_FALSE(result.languageSectionSkipped);

    EXPECT_EQ(texts.text("TREEINFO"), "Einstellungen");
    // TREEINPUT keeps the trailing blank of its built-in text: "Eingang" becomes "Eingang ".
    EXPECT_EQ(texts.text("TREEINPUT"), "Eingang ");
    // Here "/A" becomes a line feed and a carriage return: "Zeit/Aparameter" reads
    // "Zeit\n\rparameter".
    EXPECT_EQ(texts.text("REP_TIME"), "Zeit\n\rparameter");
    // The Menu text, UTF-8 in the file, is held in Windows-1251.
    EXPECT_EQ(texts.text("LM_EDIT_A_UNDO"), cp1251("Отменить"));
    // A quoted run of blanks, a value of "#", and keys the file leaves out all keep the built-in
    // text.
    for (const char* key : {"TREEPIN", "TREEPHONE", "TREETEST", "LM_FILE__"})
        EXPECT_EQ(texts.text(key), LanguageTexts::builtInText(key)) << key;
    // The blank is appended to the built-in text as well.
    const QString bare = writeLanguageFile("bare.ini", "Bare");
    texts.applyLanguageFile(bare, QString());
    // The built-in "Вход " therefore ends with two blanks.
    EXPECT_EQ(texts.text("TREEINPUT"), cp1251("Вход  "));
    EXPECT_EQ(texts.text("TREEOUTPUT"), cp1251("Выход  "));
}

TEST_F(LanguageTextsTest, NoTextOfAPreviousLanguageSurvives) {
    texts.applyLanguageFile(
        writeLanguageFile("a.ini", "A", "[Language]\nTREEINFO=A\n[Menu]\nSUB2_CUT=A"), QString());
    texts.applyLanguageFile(writeLanguageFile("b.ini", "B", "[Language]\nTREEPIN=B\n"), QString());
    // Texts set by the first file return to built-in when the second leaves them out, in either
    // section.
    EXPECT_EQ(texts.text("TREEINFO"), LanguageTexts::builtInText("TREEINFO"));
    EXPECT_EQ(texts.text("SUB2_CUT"), LanguageTexts::builtInText("SUB2_CUT"));
    EXPECT_EQ(texts.text("TREEPIN"), "B");
}

TEST_F(LanguageTextsTest, LanguageSectionIsSkippedWhenTheFileNameEqualsTheRegisteredName) {
    texts.applyLanguageFile(writeLanguageFile("a.ini", "A", "[Language]\nTREEINFO=A\n"), QString());
    // Kept to show that a skipped section leaves the previous texts in place rather than the
    // built-in ones.
    const std::string inputBefore = texts.text("TREEINPUT");
    const std::string lines = "[Language]\nTREEINFO=X\nTREEINPUT=X\n[Menu]\nSUB2_CUT=X\n";

    // A file without a name while no name is registered: only `Menu` is read.
    const QString unnamed = writeFile("unnamed.ini", lines);
    const LanguageLoadResult result = texts.applyLanguageFile(unnamed, QString());
    EXPECT_TRUE(result.languageSectionSkipped);
    // The Language slots keep the texts from a.ini, while Menu takes the new text.
    EXPECT_EQ(texts.text("TREEINFO"), "A");
    EXPECT_EQ(texts.text("TREEINPUT"), inputBefore);
    EXPECT_EQ(texts.text("SUB2_CUT"), "X");

    const QString named = writeLanguageFile("named.ini", "Name", lines);
    // The section is skipped when the file's name equals the registered name, read when the
    // registered name is empty and the file has one, and read when the file has no name but one is
    // registered.
    EXPECT_TRUE(texts.applyLanguageFile(named, "Name").languageSectionSkipped);
    EXPECT_FALSE(texts.applyLanguageFile(named, QString()).languageSectionSkipped);
    EXPECT_EQ(texts.text("TREEINFO"), "X");
    EXPECT_FALSE(texts.applyLanguageFile(unnamed, "Name").languageSectionSkipped);
}

TEST_F(LanguageTextsTest, BuiltInEntryRestoresEveryBuiltInText) {
    const QString file =
        writeLanguageFile("x.ini", "X", "[Language]\nTREEINFO=X\n[Menu]\nSUB2_CUT=X\n");
    const LanguageInfo entry{"X", file, false, "_1"};
    // applyLanguage records the entry as active.
    EXPECT_EQ(texts.applyLanguage(entry, QString()).status, LanguageLoadStatus::Applied);
    EXPECT_EQ(texts.activeLanguage(), entry);
    // The built-in entry reports BuiltIn rather than Applied.
    EXPECT_EQ(texts.applyLanguage(LanguageInfo::builtInLanguage(), QString()).status,
              LanguageLoadStatus::BuiltIn);
    expectAllBuiltIn();
    EXPECT_TRUE(texts.activeLanguage().builtIn);

    texts.applyLanguage(entry, QString());
    // resetToBuiltIn has the same effect without a list entry.
    texts.resetToBuiltIn();
    expectAllBuiltIn();
}

TEST_F(LanguageTextsTest, AMissingFileLeavesTheTextsAsTheyAre) {
    texts.applyLanguageFile(writeLanguageFile("x.ini", "X", "[Language]\nTREEINFO=X\n"), QString());
    const LanguageInfo gone{"Gone", path("gone.ini"), false, "_2"};
    const LanguageLoadResult result = texts.applyLanguage(gone, QString());
    // The status says nothing changed, yet the missing entry is still recorded as active.
    EXPECT_EQ(result.status, LanguageLoadStatus::FileMissing);
    EXPECT_FALSE(result.changedTexts());
    EXPECT_EQ(texts.text("TREEINFO"), "X");
    EXPECT_EQ(texts.activeLanguage(), gone);
}

TEST_F(LanguageTextsTest, KnowsTheLocaleOfTheTextsInItsSlots) {
    // The built-in texts are Russian.
    EXPECT_EQ(texts.locale(), "ru");
    // The Locale value in [Main] is trimmed of blanks.
    texts.applyLanguageFile(writeFile("de.ini", "[Main]\nName=D\nLocale= de_AT \n"), QString());
    EXPECT_EQ(texts.locale(), "de_AT");
    texts.applyLanguage({"Gone", path("gone.ini"), false, "_2"}, QString());
    EXPECT_EQ(texts.locale(), "de_AT") << "a missing file changes nothing";
    texts.applyLanguageFile(writeLanguageFile("x.ini", "X"), QString());
    // A file that names no locale empties it instead of keeping the previous one.
    EXPECT_EQ(texts.locale(), "") << "a file that names no locale";
    texts.applyLanguage(LanguageInfo::builtInLanguage(), QString());
    EXPECT_EQ(texts.locale(), "ru");
}

TEST_F(LanguageTextsTest, MalformedFilesNeverEmptyASlotThatHasABuiltInText) {
    // A fixed seed keeps the random bytes the same on every run.
    std::mt19937 random(6);
    std::string garbage(32 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random() & 0xFF);
    const std::string hugeLine = "[Main]\nName=" + std::string(100 * 1024, 'N') +
                                 "\n[Language]\nTREEINFO=" + std::string(100 * 1024, '#') + "\n";
    const std::string blanks = "[Main]\nName=B\n[Language]\nTREEINFO=\n[Menu]\nSUB2_CUT=   \n";

    // Random bytes, name and text lines of 100 KiB, blank texts, and a key before any section
    // header: none may empty a slot that has a built-in text, and TREEINFO stays built-in after
    // each.
    for (const std::string& bytes : {garbage, hugeLine, blanks, std::string("TREEINFO=x\n")}) {
        texts.applyLanguageFile(writeFile("bad.ini", bytes), QString());
        for (const LanguageKey& row : languageKeys()) {
            if (!row.builtInUtf8.empty()) {
                EXPECT_FALSE(texts.text(row.key).empty()) << row.key;
            }
        }
        EXPECT_EQ(texts.text("TREEINFO"), LanguageTexts::builtInText("TREEINFO"));
    }
}

} // namespace
} // namespace skarvion
