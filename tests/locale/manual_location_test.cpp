/*
 * Checks how the manual folder is chosen for a language and where the manuals are found.
 * manualFolderFor takes the manuals' root and a language. The built-in language uses the ru
 * folder, while a language file's Manual value may name a folder under the root, a folder beside
 * the language file, or a path. Otherwise en is used, and failing that another shipped manual.
 * manualRoot finds the root from the program's folder in the same three layouts as the language
 * folder, but gives an empty string when none exists.
 */
#include "locale/manual_location.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skarvion {
namespace {

class ManualLocationTest : public ::testing::Test {
  protected:
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

    // A manual folder: a folder with a contents page.
    QString manual(const QString& relative) const {
        // Each manual gets an index.md contents page.
        QDir().mkpath(path(relative));
        QFile page(path(relative + "/index.md"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("# Manual\n");
        return path(relative);
    }

    // A language file of its own for each call.
    LanguageInfo languageFile(const QString& manualLine) {
        QDir().mkpath(path("lang"));
        // The counter gives each file its own name and suffix, so no two cases share a file.
        const QString name = "Other" + QString::number(++files);
        QFile file(path("lang/" + name + ".ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // An empty manualLine leaves the file with no Manual value.
        file.write(("[Main]\nName=" + name + "\n" + manualLine + "\n[Language]\n").toLatin1());
        return {name, file.fileName(), false, "_" + QString::number(files)};
    }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(ManualLocationTest, TheLanguageChoosesItsManual) {
    const QString root = path("manual");
    manual("manual/ru");
    manual("manual/en");
    manual("manual/de");
    manual("lang/uk");
    manual("own/fr");

    struct Case {
        const char* what;
        LanguageInfo language;
        QString expected;
    };
    // de, uk and fr exist only at the places their cases name, so each result shows where that
    // kind of Manual value is found.
    const Case cases[] = {
        {"built-in Russian", LanguageInfo::builtInLanguage(), path("manual/ru")},
        {"a folder under the manuals", languageFile("Manual=de"), path("manual/de")},
        {"a folder beside the language file", languageFile("Manual=uk"), path("lang/uk")},
        {"a path", languageFile("Manual=" + path("own/fr")), path("own/fr")},
        {"no manual named", languageFile(""), path("manual/en")},
        {"a manual that is not there", languageFile("Manual=xx"), path("manual/en")},
        {"a file that is gone", {"Gone", path("lang/Gone.ini"), false, "_2"}, path("manual/en")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manualFolderFor(root, c.language), c.expected) << c.what;
}

TEST_F(ManualLocationTest, FallsBackToAnyShippedManual) {
    manual("manual/ru");
    // With en absent, ru, the only shipped manual, is chosen.
    EXPECT_EQ(manualFolderFor(path("manual"), languageFile("Manual=en")), path("manual/ru"));
    // No manual anywhere, or no root at all, gives an empty string.
    EXPECT_EQ(manualFolderFor(path("nothing"), LanguageInfo::builtInLanguage()), QString());
    EXPECT_EQ(manualFolderFor(QString(), LanguageInfo::builtInLanguage()), QString());
}

TEST_F(ManualLocationTest, FoundInstalledInTheBuildTreeOrBesideTheProgram) {
    QDir().mkpath(path("usr/bin"));
    QDir().mkpath(path("usr/share/skarvion/manual"));
    EXPECT_EQ(manualRoot(path("usr/bin")), path("usr/share/skarvion/manual"));

    QDir().mkpath(path("build/src/app"));
    QDir().mkpath(path("build/manual"));
    EXPECT_EQ(manualRoot(path("build/src/app")), path("build/manual"));

    QDir().mkpath(path("windows/manual"));
    EXPECT_EQ(manualRoot(path("windows")), path("windows/manual"));

    QDir().mkpath(path("bare/bin"));
    // Unlike shippedLanguageFolder, finding nothing gives an empty string rather than the
    // program's folder.
    EXPECT_EQ(manualRoot(path("bare/bin")), QString());
}

} // namespace
} // namespace skarvion
