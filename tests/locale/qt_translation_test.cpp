/*
 * Tests QtTranslation, which loads Qt's own catalogue for a locale from a list of directories
 * searched in order, judged by the translated text of Qt's standard Yes button. An empty temporary
 * directory is placed first in each search, so a match must come from a later directory. The tests
 * skip when Qt's Russian catalogue is not installed.
 */
#include "locale/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skarvion {
namespace {

// A text of Qt's own that every standard Yes button shows.
QString qtYes() {
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

class QtTranslationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_ru.qm"))
            GTEST_SKIP() << "Qt's Russian translation is not installed (qt6-translations-l10n)";
    }
    QTemporaryDir empty; // searched first, holds nothing
};

TEST_F(QtTranslationTest, QtTextsFollowTheLocaleAndReturnToEnglish) {
    {
        QtTranslation translation(
            {empty.path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        // follow returns true when a catalogue for the locale is found.
        EXPECT_TRUE(translation.follow("ru"));
        EXPECT_EQ(qtYes(), QString::fromUtf8("&Да"));
        EXPECT_TRUE(translation.follow("ru")) << "asking again keeps it";

        const struct {
            const char* locale;
            const char* why;
        } english[] = {{"", "a language that names no locale"},
                       {"xx_invalid", "a locale Qt does not know"},
                       {"en", "English"}};
        // Each of these locales puts Qt back to its built-in English text after Russian was
        // active.
        for (const auto& c : english) {
            translation.follow(c.locale);
            EXPECT_EQ(qtYes(), "&Yes") << c.why;
        }
        translation.follow("ru_RU");
        EXPECT_EQ(qtYes(), QString::fromUtf8("&Да")) << "a region falls back to its language";
    }
    // Destroying the QtTranslation removes its catalogue from the application.
    EXPECT_EQ(qtYes(), "&Yes") << "gone with its owner";
}

TEST_F(QtTranslationTest, WithoutTranslationsQtKeepsItsEnglish) {
    QtTranslation translation({empty.path()});
    // With no directory holding the catalogue, follow returns false and the text stays English.
    EXPECT_FALSE(translation.follow("ru"));
    EXPECT_EQ(qtYes(), "&Yes");
}

} // namespace
} // namespace skarvion
