// skarvion-cli speaks one language for the whole run: its own messages and its
// help follow --language on every command, and are in the built-in Russian
// without it. The exit code never depends on the language.

#include "cli_runner.h"

#include "model/model_operations.h"
#include "project/project_file.h"

#include "visible_texts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::CliRun;
using skarvion::testing::CliRunner;
using skarvion::testing::EnglishWords;
using skarvion::testing::InEnglish;
using skarvion::testing::RussianTexts;

namespace {

// What a message keeps in any language: the program's name, command and
// option names, values of options, file names, placeholders and what the
// user typed.
QString withoutCommandLineWords(QString text, const QStringList& typed = {}) {
    static const QRegularExpression separators(QStringLiteral("[=\\s]+|^-+"));
    for (const QString& argument : typed)
        for (const QString& word : argument.split(separators, Qt::SkipEmptyParts))
            if (word.size() > 1)
                text.remove(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b"));
    static const QRegularExpression kept[] = {
        QRegularExpression(QStringLiteral("skarvion-cli")),
        QRegularExpression(QStringLiteral("(?<![\\w-])--?[A-Za-z][\\w-]*")),
        QRegularExpression(QStringLiteral("\\S*[./\\\\]\\S*")), // file paths, Windows ones too
        QRegularExpression(QStringLiteral("\\b[A-Z][A-Z0-9_]+\\b")),
        QRegularExpression(
            QStringLiteral("\\b(new|export|import|image|verify|summary|diff|report|"
                           "ports|read|write|journal|show|provision|help|on|off)\\b")),
    };
    for (const QRegularExpression& pattern : kept)
        text.remove(pattern);
    return text;
}

class CliMessageLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        cli.write("site.SK2050", ProjectFileBytes(StartupModel()));
        cli.write("sites.csv", "AccountNumber\n4701\n");
    }
    CliRunner cli;
};

} // namespace

TEST_F(CliMessageLanguage, EveryMessageIsInTheLanguageOfTheRun) {
    const QStringList cases[] = {
        {"new", "-o", "fresh.SK2050", "--colour"},
        {"export", "site.SK2050", "--colour", "--shape"},
        {"export", "site.SK2050", "-o"},
        {"verify", "site.SK2050", "--raw=1"},
        {"new"},
        {"report", "site.SK2050"},
        {"frobnicate"},
        {"image"},
        {"export", "site.SK2050", "-o", "a.json", "-o", "b.json"},
        {"export", "site.SK2050", "-o", "site.SK2050"},
        {"new", "-o", "fresh.SK2050", "--set", "AccountNumber"},
        {"import", "site.SK2050", "-o", "fresh.SK2050"},
        {"diff", "site.SK2050", "site.SK2050", "--trace", "wire.txt"},
        {"read", "-o", "fresh.SK2050"},
        {"read", "--port", "COM9", "-o", "fresh.SK2050", "--journal", "maybe"},
        {"journal", "--since", "yesterday"},
        {"journal", "--since", "2026-03-05", "--until", "2026-03-01"},
        {"journal", "--object", " "},
        {"journal", "show", "first"},
        // The folder for the rows' files cannot be made inside a file.
        {"provision", "site.SK2050", "sites.csv", "--port", "COM9", "-o", "site.SK2050/rows",
         "--yes", "--journal", "off"},
        {"provision", "site.SK2050", "sites.csv"},
        // Reasons the file layer gives: a file, a folder, a field's value.
        {"export", "absent.json"},
        {"export", "site.SK2050", "-o", "nowhere/out.json"},
        {"new", "-o", "fresh.SK2050", "--set", "TestDays=300"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun builtIn = cli.run(arguments);
        const CliRun english = cli.run(InEnglish(arguments));
        EXPECT_NE(builtIn.exitCode, 0);
        EXPECT_EQ(english.exitCode, builtIn.exitCode);
        const QString russian = QString::fromUtf8(builtIn.err).trimmed();
        ASSERT_FALSE(russian.isEmpty());
        EXPECT_FALSE(RussianTexts({russian}).isEmpty()) << russian.toStdString();
        EXPECT_EQ(
            EnglishWords({withoutCommandLineWords(russian, arguments)}).join(", ").toStdString(),
            "");
        EXPECT_EQ(RussianTexts({QString::fromUtf8(english.err)}).join(", ").toStdString(), "");
        EXPECT_FALSE(english.err.isEmpty());
        EXPECT_FALSE(cli.exists("fresh.SK2050"));
    }
}

// What Qt itself words, such as the JSON reader's reason, follows the run's
// language as the tool's own words do.
TEST_F(CliMessageLanguage, QtsOwnReasonsFollowTheLanguage) {
    if (!QTranslator().load(QLocale(QStringLiteral("ru")), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Russian translation is not installed";
    cli.write("broken.json", "{\"AccountNumber\": ");
    const QStringList arguments{"import", "broken.json", "-o", "fresh.SK2050"};
    const QString russian = QString::fromUtf8(cli.run(arguments).err);
    EXPECT_EQ(EnglishWords({withoutCommandLineWords(russian, arguments)}).join(", ").toStdString(),
              "")
        << russian.toStdString();
    const QString english = QString::fromUtf8(cli.run(InEnglish(arguments)).err);
    EXPECT_TRUE(english.contains("unterminated object")) << english.toStdString();
}

// The help is read as a whole: its prose lines are in the language of the
// run, the commands and their arguments as they are typed.
TEST_F(CliMessageLanguage, TheHelpIsInTheLanguageOfTheRun) {
    for (const QStringList& arguments : {QStringList{"help"}, QStringList{}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun builtIn = cli.run(arguments);
        const CliRun english =
            cli.run(InEnglish(arguments.isEmpty() ? QStringList{"help"} : arguments));
        EXPECT_EQ(builtIn.exitCode, arguments.isEmpty() ? 2 : 0);
        const QStringList russianLines = QString::fromUtf8(builtIn.out).split('\n');
        EXPECT_FALSE(RussianTexts(russianLines).isEmpty());
        QStringList cleaned;
        for (const QString& line : russianLines)
            cleaned << ": " + withoutCommandLineWords(line);
        EXPECT_EQ(EnglishWords(cleaned).join(", ").toStdString(), "");
        EXPECT_EQ(RussianTexts(QString::fromUtf8(english.out).split('\n')).join(", ").toStdString(),
                  "");
        EXPECT_TRUE(english.out.startsWith("Usage: skarvion-cli")) << english.out.toStdString();
    }
}

// --language is found wherever it stands, also after what the command's
// parser refuses, and a language file that cannot be used stops the run
// before anything else, with the exit code the command always gave for it.
TEST_F(CliMessageLanguage, TheLanguageFileIsReadFirst) {
    const QString english = skarvion::testing::EnglishLanguageFile();
    const CliRun late = cli.run({"new", "--colour", "-o", "fresh.SK2050", "--language=" + english});
    EXPECT_EQ(late.exitCode, 2);
    EXPECT_EQ(late.err, "skarvion-cli: new: Unknown option 'colour'.\n");

    cli.write("plain.ini", "just some words\n");
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"new", "--language", "plain.ini", "--colour"}, 2},
        {{"verify", "site.SK2050", "--language", "absent.ini"}, 2},
        {{"journal", "--language", "absent.ini"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(".ini: ")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A translation whose text leaves out a place for a name would lose the file
// or the command the message is about: the built-in text stands in for it.
TEST_F(CliMessageLanguage, ATranslationWithoutPlaceForANameGivesWayToTheBuiltInText) {
    cli.write("partial.ini",
              "[Main]\nName=Partial\n[Language]\nCLI_OUTPUT_MISSING=No output given\n"
              "CLI_UNKNOWN_COMMAND=No command %1\n");
    const struct {
        QStringList arguments;
        QByteArray err;
    } cases[] = {
        {{"new", "--language", "partial.ini"},
         "skarvion-cli: new: не указан выходной файл (-o FILE)\n"},
        {{"frobnicate", "--language", "partial.ini"}, "skarvion-cli: No command frobnicate\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli.run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString());
    }
}
