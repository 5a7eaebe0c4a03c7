/*
 * Checks that a device state is written and read back byte for byte, and how ParseSimOptions turns
 * command-line words into SimOptions or into one error message.
 */
#include "sim/sim_options.h"
#include "sim/state_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using namespace skarvion::sim;

TEST(StateFile, SavesAndLoadsBytes) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("device.state").toStdString();
    EXPECT_FALSE(LoadState(path).has_value());
    // The string is built with an explicit length of 4, so the zero byte and the byte after it
    // stay in the data.
    const std::string data("a\0b\xFF", 4);
    ASSERT_TRUE(SaveState(path, data));
    EXPECT_EQ(LoadState(path), data);
    ASSERT_TRUE(SaveState(path, "second"));
    EXPECT_EQ(LoadState(path), "second");
    // After two saves to the same path, exactly one entry is left in the folder: the state file
    // itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator{}),
              1)
        << "no temporary file is left behind";
    // Saving into folders that do not exist must report failure.
    EXPECT_FALSE(SaveState(dir.filePath("missing/dir/state").toStdString(), "x"));
}

TEST(SimOptions, ParsesEveryOption) {
    const ParsedOptions parsed =
        ParseSimOptions({"--state", "s.bin", "--link", "/tmp/tty", "--silent", "--dump-header",
                         "DUMP004", "--identification", " X", "--corrupt-echo", "--work-code",
                         "1234", "--quiet", "--store-other", "--hang-up", "--late"});
    ASSERT_EQ(parsed.error, "");
    const SimOptions& o = parsed.options;
    EXPECT_EQ(o.statePath, "s.bin");
    EXPECT_EQ(o.linkPath, "/tmp/tty");
    EXPECT_TRUE(o.transmitter.silent);
    EXPECT_EQ(o.transmitter.dumpHeader, "DUMP004");
    // The leading space must survive, which shows the value is taken exactly as given.
    EXPECT_EQ(o.transmitter.identification, " X");
    EXPECT_TRUE(o.transmitter.corruptEcho);
    EXPECT_EQ(o.transmitter.workCode, "1234");
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.transmitter.storeOther);
    EXPECT_TRUE(o.transmitter.hangUp);
    EXPECT_TRUE(o.transmitter.late);
}

TEST(SimOptions, FaultsToSimulate) {
    const ParsedOptions flood = ParseSimOptions({"--flood", "--vanish", "in-dump-header"});
    ASSERT_EQ(flood.error, "");
    EXPECT_TRUE(flood.options.transmitter.flood);
    EXPECT_EQ(flood.options.transmitter.vanish, Vanish::InDumpHeader);
    EXPECT_EQ(ParseSimOptions({"--vanish", "before-dump-header"}).options.transmitter.vanish,
              Vanish::BeforeDumpHeader);
    // An unknown vanish point is an error that lists both accepted values and repeats the rejected
    // word.
    EXPECT_EQ(ParseSimOptions({"--vanish", "later"}).error,
              "--vanish takes before-dump-header or in-dump-header, not later");
}

TEST(SimOptions, RejectsUnknownOptionsAndMissingValues) {
    EXPECT_EQ(ParseSimOptions({"--loud"}).error, "unknown option --loud");
    EXPECT_EQ(ParseSimOptions({"--state"}).error, "--state needs a value");
    // --help is parsed as an option like any other and does not set an error.
    EXPECT_TRUE(ParseSimOptions({"--help"}).options.help);
    // With no arguments the dump header falls back to DUMP005; the test above shows that
    // --dump-header replaces it.
    EXPECT_EQ(ParseSimOptions({}).options.transmitter.dumpHeader, "DUMP005");
}
