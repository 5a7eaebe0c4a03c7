/*
 * Tests resolveWorkPath and resolveCpuPort, which choose a working directory and a serial port
 * from stored preferences and write the choice back. The fixture makes a "program" folder in SetUp
 * that serves as the fallback directory. Port cases are table-driven: each names what is stored,
 * the ports on offer, the index expected back and the value left in the preferences.
 */
#include "locale/stored_choices.h"

#include "locale_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

namespace skarvion {
namespace {

class StoredChoicesTest : public test::PreferencesFixture {
  protected:
    QString programDirectory() const { return path("program") + "/"; }
    // The fallback folder must exist, since it is what an invalid stored path is replaced by.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(path("program"))); }
};

TEST_F(StoredChoicesTest, AMissingOrInvalidWorkPathBecomesTheProgramDirectory) {
    // An empty path, a folder that does not exist and a path to a regular file are all rejected.
    const QStringList bad{"", path("no-such-folder"), writeFile("file.txt", "x")};
    for (const QString& stored : bad) {
        preferences.setWorkPath(stored);
        const WorkingDirectory chosen = resolveWorkPath(preferences, programDirectory());
        EXPECT_EQ(chosen.path, programDirectory()) << stored.toStdString();
        EXPECT_TRUE(chosen.isProgramDirectory);
        // The fallback is also written back to the preferences, not only returned.
        EXPECT_EQ(preferences.workPath(), programDirectory());
    }
    // A stored value of the wrong kind counts as missing.
    settings.setValue("WorkPath", QStringList{"a", "b"});
    EXPECT_EQ(resolveWorkPath(preferences, programDirectory()).path, programDirectory());
}

TEST_F(StoredChoicesTest, AnExistingWorkPathIsKeptWithOrWithoutItsSeparator) {
    ASSERT_TRUE(QDir().mkpath(path("work")));
    for (const QString& stored : {path("work"), path("work") + "/"}) {
        preferences.setWorkPath(stored);
        const WorkingDirectory chosen = resolveWorkPath(preferences, programDirectory());
        // An existing folder is kept exactly as stored: a trailing separator is neither added nor
        // removed.
        EXPECT_EQ(chosen.path, stored);
        EXPECT_FALSE(chosen.isProgramDirectory);
        EXPECT_EQ(preferences.workPath(), stored);
    }
    // A stored path equal to the program directory is still flagged as the program directory.
    preferences.setWorkPath(programDirectory());
    EXPECT_TRUE(resolveWorkPath(preferences, programDirectory()).isProgramDirectory);
}

// stored of nullopt means no port is written before the call; index is the expected return, -1 for
// none; written is the port read back afterwards.
struct PortCase {
    const char* name;
    std::optional<QString> stored;
    QStringList ports;
    int index;
    QString written;
};

class CpuPortTest : public test::PreferencesFixture,
                    public ::testing::WithParamInterface<PortCase> {};

TEST_P(CpuPortTest, SelectsTheStoredPortAndStoresTheSelection) {
    const PortCase& c = GetParam();
    if (c.stored) preferences.setCpuPort(*c.stored);
    EXPECT_EQ(resolveCpuPort(preferences, c.ports), c.index);
    EXPECT_EQ(preferences.cpuPort(), c.written);
}

// Nothing stored selects nothing; a stored port matches ignoring case and is rewritten in the
// list's spelling; a port absent from the list returns -1 but stays stored. An empty stored port
// picks from the list: USB and ACM adapters before other names, other names before built-in ttyS
// ports, and the first port when all are built in.
INSTANTIATE_TEST_SUITE_P(
    Cases, CpuPortTest,
    ::testing::Values(
        PortCase{"NothingStored", std::nullopt, {"COM1", "COM2"}, -1, ""},
        PortCase{"EmptyTakesFirst", QString(""), {"COM1", "COM2"}, 0, "COM1"},
        PortCase{"IgnoresCase", QString("com2"), {"COM1", "COM2"}, 1, "COM2"},
        PortCase{"AbsentPortStaysChosen", QString("COM9"), {"COM1"}, -1, "COM9"},
        PortCase{"NoPortsKeepsTheChoice", QString("COM1"), {}, -1, "COM1"},
        PortCase{"EmptyNoPorts", QString(""), {}, -1, ""},
        PortCase{
            "EmptyPrefersUsbAdapters", QString(""), {"ttyS0", "ttyS1", "ttyUSB0"}, 2, "ttyUSB0"},
        PortCase{"EmptyPrefersAcmOverOthers",
                 QString(""),
                 {"ttyS0", "rfcomm0", "ttyACM0"},
                 2,
                 "ttyACM0"},
        PortCase{
            "EmptyPrefersOthersOverBuiltIn", QString(""), {"ttyS0", "/dev/pts/3"}, 1, "/dev/pts/3"},
        PortCase{"EmptyBuiltInOnly", QString(""), {"ttyS0", "ttyS1"}, 0, "ttyS0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace skarvion
