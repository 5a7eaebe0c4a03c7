// The manual page of skarvion-cli tells the same story as its --help: the
// same commands, and every option the help names.

#include "cli_runner.h"
#include "man_page.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace skarvion::testing {
namespace {

// Path of the CLI's page inside the folder the build defines as SKARVION_MAN_DIR; both CLI tests
// below read this one file.
const QString ManPage = QDir(QStringLiteral(SKARVION_MAN_DIR)).filePath("skarvion-cli.1");

// The help in English, whose section headings the page follows.
QString helpText() {
    // Goes through InEnglish so that the headings, such as "Commands:", are the English ones
    // helpCommands looks for; a nonzero exit is recorded as a failure, but the text is still
    // returned.
    const CliRun run = CliRunner().run(InEnglish({"--help"}));
    EXPECT_EQ(run.exitCode, 0);
    return QString::fromUtf8(run.out);
}

// The command names the help lists under "Commands:".
QStringList helpCommands(const QString& help) {
    // Matches a line indented by exactly two spaces and captures its first word, e.g. "  export
    // FILE" gives "export"; a line indented further fails at its third character, so wrapped
    // descriptions are not taken for commands.
    static const QRegularExpression entry(QStringLiteral("^  (\\S+)"));
    QStringList commands;
    bool listing = false;
    for (const QString& line : help.split('\n')) {
        // Listing starts at the heading and stops at the first blank line after at least one
        // command was found, so a blank line right under the heading does not end it; commands
        // keep the help's order.
        if (line.startsWith(QStringLiteral("Commands:")))
            listing = true;
        else if (line.trimmed().isEmpty() && !commands.isEmpty())
            listing = false;
        else if (const auto m = entry.match(line); listing && m.hasMatch())
            commands << m.captured(1);
    }
    return commands;
}

TEST(CliManPageTest, DescribesEveryCommandOfTheHelpAndNoOther) {
    const QStringList commands = helpCommands(helpText());
    ASSERT_FALSE(commands.isEmpty());
    QStringList described;
    // Only the first word of each term is kept, so a term such as "export FILE" counts as export;
    // the EXPECT_EQ below needs the same commands in the same order as the help.
    for (const QString& term : manPageTerms(ManPage, "COMMANDS"))
        described << term.section(' ', 0, 0);
    ASSERT_FALSE(described.isEmpty()) << "no COMMANDS section in " << ManPage.toStdString();
    EXPECT_EQ(described, commands);
}

TEST(CliManPageTest, DescribesEveryOptionTheHelpNames) {
    QStringList described;
    for (const QString& term : manPageTerms(ManPage, "OPTIONS"))
        described << optionsIn(term);
    // Checks one direction only: every option the help names must be on the page, while extra
    // options on the page still pass.
    for (const QString& option : optionsIn(helpText()))
        EXPECT_TRUE(described.contains(option)) << option.toStdString() << " is not in OPTIONS";
}

TEST(ManPagesTest, EveryPageRendersWithoutWarnings) {
    const QString man = QStandardPaths::findExecutable("man");
    if (man.isEmpty()) GTEST_SKIP() << "man is not installed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width and UTF-8 locale make the rendering independent of the terminal and the user's
    // locale; with --warnings, man reports troff problems on standard error, which must stay
    // empty.
    environment.insert("MANWIDTH", "80");
    environment.insert("LC_ALL", "C.UTF-8");
    for (const char* program : {"skarvion-pro", "skarvion-cli", "skarvion-sim"}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(man,
                      {"--warnings", "-l", "-Tutf8",
                       QDir(QStringLiteral(SKARVION_MAN_DIR)).filePath(QString(program) + ".1")});
        // A run longer than sixty seconds fails the whole test instead of reading output from an
        // unfinished process.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << program;
        EXPECT_EQ(process.readAllStandardError(), QByteArray()) << program;
        // The rendered text must contain the program's name, a sign that man rendered the page for
        // that program.
        EXPECT_TRUE(process.readAllStandardOutput().contains(program)) << program;
    }
}

} // namespace
} // namespace skarvion::testing
