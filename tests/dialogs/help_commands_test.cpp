/*
 * Tests HelpCommands, which chooses between .chm help files beside the program and a Markdown
 * manual in a language folder under it. SetUp builds a temporary program folder with manual/ru and
 * manual/en, each holding an index page and an inputs page whose heading carries the anchor
 * input-1-time. URLs handed out land in the RecordingLauncher, while pages shown in the help
 * window are read back through shownFile. The tests show contents and skarvionHelp opening the
 * .chm files when present and the manual otherwise, contextHelp going to the manual in both cases,
 * and the manual's language following the applied language file.
 */
#include "dialogs/help_commands.h"

#include "dialogs/help_window.h"
#include "locale/language_texts.h"

#include "recording_launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

using skarvion::testing::RecordingLauncher;

// A program folder with a small manual beside it, in Russian and English.
class HelpCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* language : {"ru", "en"}) {
            write(QString("manual/%1/index.md").arg(language), "# Manual\n\n[Inputs](inputs.md)\n");
            // The title carries the language code, e.g. "Inputs ru", so a test can tell which
            // folder's chapter was loaded.
            write(QString("manual/%1/inputs.md").arg(language),
                  QString("# Inputs %1\n\n## Time <a name=\"input-1-time\">1</a>\n").arg(language));
        }
    }

    void write(const QString& relative, const QString& text) {
        const QString path = program.filePath(relative);
        // Creates the parent folders first, since manual/ru does not yet exist in a fresh
        // temporary folder.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QString shownFile() const {
        // Drops the fragment so that only the file path is compared; the anchor is checked
        // separately.
        return help.window()->browser()->source().adjusted(QUrl::RemoveFragment).toLocalFile();
    }

    QTemporaryDir program;
    RecordingLauncher launcher;
    LanguageTexts texts;
    // Declared after program, so the temporary folder already exists when its path is passed here.
    HelpCommands help{launcher, texts, program.path(), nullptr};
};

TEST_F(HelpCommandsTest, WithoutWindowsHelpFilesEveryCommandOpensTheManual) {
    help.contents();
    ASSERT_NE(help.window(), nullptr);
    // With no language file applied, the manual comes from the ru folder.
    EXPECT_EQ(shownFile(), program.filePath("manual/ru/index.md"));
    help.skarvionHelp();
    EXPECT_EQ(shownFile(), program.filePath("manual/ru/index.md"));
    help.contextHelp("input-1-time");
    EXPECT_EQ(shownFile(), program.filePath("manual/ru/inputs.md"));
    EXPECT_EQ(help.window()->browser()->source().fragment(), "input-1-time");
    EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(HelpCommandsTest, WindowsHelpFilesBesideTheProgramKeepTheirCommands) {
    write("pom510_06.chm", "");
    write("his510_06.chm", "");
    help.contents();
    help.skarvionHelp();
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(program.filePath("pom510_06.chm")));
    EXPECT_EQ(launcher.opened[1], QUrl::fromLocalFile(program.filePath("his510_06.chm")));
    // No help window is made while the .chm files answer contents and skarvionHelp.
    EXPECT_EQ(help.window(), nullptr);

    // A page's own section is only in the manual.
    help.contextHelp("input-1-time");
    EXPECT_EQ(shownFile(), program.filePath("manual/ru/inputs.md"));
    EXPECT_EQ(launcher.opened.size(), 2u);
}

TEST_F(HelpCommandsTest, TheManualFollowsTheInterfaceLanguage) {
    write("English.ini",
          "[Main]\nName=English\nManual=en\n[Menu]\nHELP_WINDOW_CAPTION=Skarvion PRO Help\n");
    help.contextHelp("input-1-time");
    EXPECT_EQ(help.window()->manual().chapter("inputs.md")->title, "Inputs ru");

    // English.ini names en in its Manual key, so after it is applied contextHelp opens manual/en.
    const LanguageInfo english{"English", program.filePath("English.ini"), false, "_1"};
    ASSERT_EQ(texts.applyLanguage(english, QString()).status, LanguageLoadStatus::Applied);
    help.contextHelp("input-1-time");
    EXPECT_EQ(shownFile(), program.filePath("manual/en/inputs.md"));
    EXPECT_EQ(help.window()->windowTitle(), "Skarvion PRO Help") << "the window's texts follow too";
}

} // namespace
