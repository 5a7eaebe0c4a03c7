/*
 * Drives SimulatedTransmitter directly with raw command bytes, with no line and no clock, and
 * checks the answers each receive() call returns. Most tests go through answered(), which keeps
 * only the answer bytes; the tests on hang-up, lateness and flooding read the Answer vector itself
 * to see its delay and what follows it. Frames are built with the program's own protocol code, so
 * the simulated device parses exactly what a write would send. Each test makes its own device with
 * its own stored data, so no state passes between tests.
 */
#include "sim/simulated_transmitter.h"

#include "link/cpu_block_protocol.h"
#include "link/device_operations.h"
#include "link/protocol_codec.h"
#include "model/device_image.h"
#include "model/model_operations.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace skarvion;
using namespace skarvion::sim;

namespace {

// Joins the bytes of every answer in order and drops each answer's delay and its then-action, so
// an empty result means no answer bytes, whatever the device does next.
std::string answered(SimulatedTransmitter& device, std::string_view bytes) {
    std::string all;
    for (const Answer& a : device.receive(bytes))
        all += a.bytes;
    return all;
}

// Wraps a data block for the given code around a payload of PayloadSize copies of fill, so a
// committed payload is easy to predict.
std::string frameFor(std::string_view code, char fill = 'p') {
    return ConfigurationFrame(DataBlock(code, std::string(PayloadSize, fill)));
}

} // namespace

TEST(SimulatedTransmitter, AnswersProbesReadAndDumpHeader) {
    // The second argument is the stored data that the read command returns.
    SimulatedTransmitter device({}, "stored");
    EXPECT_EQ(answered(device, "AT\r"), "OK\r\n");
    EXPECT_EQ(answered(device, "DUMP005\r"), "OK\r\n");
    EXPECT_EQ(answered(device, std::string("OBJ\x12\xEF\r")), "OK\r\n");
    // OBJ takes the raw bytes between the command and the carriage return as the account.
    EXPECT_EQ(device.account(), "\x12\xEF");
    EXPECT_EQ(answered(device, "#####"), "stored@@@@@");
    EXPECT_EQ(answered(device, "%%%%%"), "DUMP005 SK2050 v5.10");
    EXPECT_EQ(answered(device, "noise"), "");
}

TEST(SimulatedTransmitter, CommandsMayArriveByteByByte) {
    SimulatedTransmitter device({}, "x");
    std::string all;
    // The view over the literal leaves out the terminating zero, so exactly five bytes are fed,
    // one per receive() call.
    for (char c : std::string_view("#####"))
        all += answered(device, std::string_view(&c, 1));
    EXPECT_EQ(all, "x@@@@@");
}

TEST(SimulatedTransmitter, EchoesAndCommitsAFrameWithTheWorkCodeDigest) {
    SimulatedTransmitter device({}, "old");
    const std::string frame = frameFor("8461");
    EXPECT_EQ(answered(device, frame), "OK\r\n");
    EXPECT_EQ(answered(device, "*****"), frame);
    // The echo returns the frame unchanged, but the stored data changes only at the commit.
    EXPECT_EQ(device.storedData(), "old") << "nothing changes before the commit";
    EXPECT_EQ(answered(device, "$$$$$"), "OK\r\n");
    EXPECT_EQ(device.commits(), 1);
    // Only the payload and the trailer are stored; the code the frame carries is not.
    EXPECT_EQ(device.storedData(), std::string(PayloadSize, 'p') + std::string(Wire::Trailer));
    EXPECT_EQ(answered(device, "#####"), device.storedData() + "@@@@@");
}

TEST(SimulatedTransmitter, RefusesTheCommitOfAnotherCode) {
    SimulatedTransmitter device({}, "old");
    answered(device, frameFor("1234"));
    // With default options 8461 is committed, as above, while a frame for 1234 is refused.
    EXPECT_EQ(answered(device, "$$$$$"), "ERROR\r\n");
    EXPECT_EQ(device.storedData(), "old");
    // The refusal drops the frame, so a second commit has nothing to take.
    EXPECT_EQ(answered(device, "$$$$$"), "ERROR\r\n") << "no frame: nothing to commit";

    TransmitterOptions other;
    // Setting the work code makes the device accept frames for that code instead.
    other.workCode = "1234";
    SimulatedTransmitter own(other, "old");
    answered(own, frameFor("1234"));
    EXPECT_EQ(answered(own, "$$$$$"), "OK\r\n");
}

TEST(SimulatedTransmitter, FaultOptions) {
    TransmitterOptions silent;
    silent.silent = true;
    SimulatedTransmitter quiet(silent, "data");
    // Several commands in one chunk still give no bytes at all.
    EXPECT_EQ(answered(quiet, "AT\r#####%%%%%"), "");

    TransmitterOptions header;
    header.dumpHeader = "DUMP004";
    SimulatedTransmitter old(header, "data");
    EXPECT_EQ(answered(old, "%%%%%"), "DUMP004 SK2050 v5.10");

    TransmitterOptions corrupt;
    corrupt.corruptEcho = true;
    SimulatedTransmitter noisy(corrupt, "data");
    const std::string frame = frameFor("8461");
    answered(noisy, frame);
    const std::string echo = answered(noisy, "*****");
    // Same length but different content, so only a byte-for-byte comparison of the echo shows the
    // fault.
    EXPECT_EQ(echo.size(), frame.size());
    EXPECT_NE(echo, frame);
}

TEST(SimulatedTransmitter, ADroppedLineForgetsAHalfFrame) {
    SimulatedTransmitter device({}, "old");
    const std::string frame = frameFor("8461");
    answered(device, frame.substr(0, 100));
    // Dropping the line discards the 100 bytes already taken; without a whole frame the commit
    // below is refused.
    device.lineDropped();
    EXPECT_EQ(answered(device, "AT\r"), "OK\r\n") << "commands are recognised again";
    EXPECT_EQ(answered(device, "$$$$$"), "ERROR\r\n");
}

TEST(SimulatedTransmitter, FactoryDataIsTheResetConfiguration) {
    const std::string data = SimulatedTransmitter::FactoryData();
    EXPECT_EQ(data, BuildPayload(EncodeImage(StartupModel())) + std::string(Wire::Trailer));
}

TEST(SimulatedTransmitter, StoreOtherConfirmsButKeepsOneSettingChanged) {
    TransmitterOptions options;
    options.storeOther = true;
    SimulatedTransmitter device(options, "old");
    answered(device, frameFor("8461"));
    EXPECT_EQ(answered(device, "$$$$$"), "OK\r\n");
    std::string expected = std::string(PayloadSize, 'p') + std::string(Wire::Trailer);
    ++expected[1];
    // The fault changes the byte at index 1 of the stored data; the fault-mode tests see this as a
    // difference in Inputs[0].ReactionTime.
    EXPECT_EQ(device.storedData(), expected);
}

TEST(SimulatedTransmitter, HangUpComesHalfwayThroughAFrame) {
    TransmitterOptions options;
    options.hangUp = true;
    SimulatedTransmitter writing(options, "old");
    const std::string frame = frameFor("8461");
    // Frame and echo command arrive in one chunk; the hang-up partway through the frame gives a
    // single Vanish answer, and the echo command is never parsed.
    const std::vector<Answer> answers = writing.receive(frame + "*****");
    ASSERT_EQ(answers.size(), 1u) << "nothing after the hang-up is taken";
    EXPECT_EQ(answers[0].then, Answer::Then::Vanish);
    EXPECT_EQ(answers[0].bytes, "");

    SimulatedTransmitter reading(options, std::string(100, 'd'));
    const std::vector<Answer> data = reading.receive("#####");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].then, Answer::Then::Vanish);
    EXPECT_EQ(data[0].bytes, std::string(52, 'd')) << "half of the data and its end marker";
}

// A late device has each answer's last byte arrive shortly before the
// program stops listening: the start delay plus the line time of the answer.
TEST(SimulatedTransmitter, LateAnswersEndJustBeforeTheProgramStopsListening) {
    TransmitterOptions options;
    options.late = true;
    SimulatedTransmitter device(options, std::string(900, 'd'));
    const std::string frame = frameFor("8461");
    const struct {
        std::string command;
        std::uint32_t windowMs;
    } cases[] = {
        {"AT\r", ListenWindow::Probe},       {"#####", ListenWindow::ReadData},
        {"%%%%%", ListenWindow::DumpHeader}, {frame, ListenWindow::FrameCheck},
        {"*****", ListenWindow::Echo},       {"$$$$$", ListenWindow::CommitCheck},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.substr(0, 5));
        const std::vector<Answer> answers = device.receive(c.command);
        ASSERT_EQ(answers.size(), 1u);
        // Line time rounds up at ten bits per byte and 9600 baud: an "OK\r\n" answer of 4 bytes
        // gives (40000 + 9599) / 9600 = 5 ms.
        const std::uint32_t lineMs =
            static_cast<std::uint32_t>((answers[0].bytes.size() * 10 * 1000 + 9599) / 9600);
        const std::uint32_t endsAt = static_cast<std::uint32_t>(answers[0].delayMs) + lineMs;
        EXPECT_LT(endsAt, c.windowMs);
        // The answer must end within 200 ms of the window, or within a third of it when the window
        // is shorter than 600 ms: a 3000 ms window needs an end at 2800 ms or later.
        EXPECT_GE(endsAt, c.windowMs - std::min<std::uint32_t>(200, c.windowMs / 3))
            << "late, with a margin a busy computer still meets";
    }
}

// The faults a test asks for: a device that goes away when asked for its dump
// header, before it or halfway through, and one that floods the line.
TEST(SimulatedTransmitter, GoesAwayOrFloodsWhenToldTo) {
    // Each case switches on one option with a designated initializer and leaves the others at
    // their defaults.
    const struct {
        TransmitterOptions options;
        const char* command;
        std::string bytes;
        Answer::Then then;
    } cases[] = {
        {{.vanish = Vanish::BeforeDumpHeader}, "%%%%%", "", Answer::Then::Vanish},
        {{.vanish = Vanish::InDumpHeader}, "%%%%%", "DUMP005 SK", Answer::Then::Vanish},
        {{.flood = true}, "#####", "", Answer::Then::Flood},
        {{.flood = true}, "%%%%%", "DUMP005 SK2050 v5.10", Answer::Then::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        SimulatedTransmitter device(c.options, "stored");
        const std::vector<Answer> answers = device.receive(c.command);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].bytes, c.bytes);
        EXPECT_EQ(answers[0].then, c.then);
    }
}
