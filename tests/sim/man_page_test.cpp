// The manual page of skarvion-sim describes exactly the options its --help lists.

#include "man_page.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace skarvion::testing {
namespace {

TEST(SimManPageTest, DescribesTheOptionsOfTheHelp) {
    QProcess sim;
    sim.start(SKARVION_SIM_PATH, {"--help"});
    ASSERT_TRUE(sim.waitForFinished(30000));
    ASSERT_EQ(sim.exitCode(), 0);
    const QStringList offered = optionsIn(QString::fromUtf8(sim.readAllStandardOutput()));
    ASSERT_FALSE(offered.isEmpty());

    QStringList described;
    const QString page = QDir(QStringLiteral(SKARVION_MAN_DIR)).filePath("skarvion-sim.1");
    for (const QString& term : manPageTerms(page, "OPTIONS"))
        described << optionsIn(term);
    described.removeAll("-h"); // the short form of --help, which the help does not list
    QStringList sortedOffered = offered;
    sortedOffered.sort();
    described.sort();
    EXPECT_EQ(described, sortedOffered);
}

} // namespace
} // namespace skarvion::testing
