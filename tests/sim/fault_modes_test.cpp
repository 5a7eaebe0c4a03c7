// The simulator's fault modes against the program's device operations, in
// simulated time: each fault is told for what it is.

#include "simulated_line.h"

#include "link/device_operations.h"
#include "link/wire_trace.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Starts from default options and lets the given function switch on one fault; the tests pass
// captureless lambdas, which convert to this plain function pointer.
sim::TransmitterOptions withFault(void (*set)(sim::TransmitterOptions&)) {
    sim::TransmitterOptions options;
    set(options);
    return options;
}

// Reads into a fresh startup model and a zeroed image, with the line acting as port and as the
// whole environment of clock, pump and sinks.
TransferResult read(SimulatedLine& line) {
    ConfigurationModel model = StartupModel();
    DeviceImage image{};
    return ReadDevice(model, image, line, line.environment());
}

// Writes the fully configured fixture; the default WorkCode is accepted by a default device, while
// the refusal test passes "1111".
TransferResult write(SimulatedLine& line, std::string_view code = WorkCode) {
    return WriteDevice(FullyConfiguredModel(), code, line, line.environment());
}

} // namespace

TEST(SimulatorFaultModes, AWellDeviceIsWrittenAndVerified) {
    SimulatedLine line;
    const TransferResult result = write(line);
    EXPECT_TRUE(result.succeeded());
    EXPECT_TRUE(result.verified);
    // Each message the exchange shows is recorded by its key, so a successful write leaves exactly
    // the verify message.
    EXPECT_EQ(line.messageKeys, std::vector<std::string>{"F2_WRITE_VERIFY_OK"});
}

TEST(SimulatorFaultModes, ADeviceThatStoresSomethingElseFailsTheVerify) {
    SimulatedLine line(withFault([](sim::TransmitterOptions& o) { o.storeOther = true; }));
    const TransferResult result = write(line);
    EXPECT_EQ(result.outcome, TransferOutcome::Failure);
    EXPECT_EQ(result.failedStep.key, "F2_VERIFY_ERR");
    ASSERT_EQ(result.differences.size(), 1u);
    EXPECT_EQ(result.differences[0].path, "Inputs[0].ReactionTime");
    // The commit is confirmed, yet the read-back finds exactly one differing field, which is what
    // separates this fault from a refusal.
    EXPECT_EQ(line.device().commits(), 1) << "the device confirmed the commit";
}

TEST(SimulatorFaultModes, ADeviceThatHangsUpIsToldAsDisconnected) {
    // Each pass uses a fresh line, so a hang-up during a write and one during a read are checked
    // independently.
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "write" : "read");
        SimulatedLine line(withFault([](sim::TransmitterOptions& o) { o.hangUp = true; }));
        const TransferResult result = writing ? write(line) : read(line);
        EXPECT_EQ(result.failedStep.key, "F2_DEVICE_LOST");
        EXPECT_EQ(line.device().commits(), 0);
        EXPECT_FALSE(line.isOpen());
    }
}

// A device that answers just before the program stops waiting is still
// heard at every step, write, read-back and read.
TEST(SimulatorFaultModes, ALateDeviceIsStillHeard) {
    SimulatedLine line(withFault([](sim::TransmitterOptions& o) { o.late = true; }));
    const TransferResult written = write(line);
    EXPECT_TRUE(written.verified) << written.failedStep.key;
    // The time is simulated: runEvents adds each wait to the clock, so forty seconds pass in a few
    // real milliseconds.
    EXPECT_GT(line.elapsedMs(), 40'000u) << "the frame and the commit took nearly 20 s each";
    const std::uint32_t before = line.elapsedMs();
    EXPECT_TRUE(read(line).succeeded());
    // The read afterwards is late too and still succeeds, taking over three seconds of simulated
    // time.
    EXPECT_GT(line.elapsedMs() - before, 3'000u);
}

TEST(SimulatorFaultModes, ARefusedCodeEndsAtTheRefusal) {
    SimulatedLine line;
    WireTrace trace(line);
    // The trace is attached through the environment so the note written when the commit is refused
    // can be checked below.
    line.environment().trace = &trace;
    const TransferResult result = write(line, "1111");
    EXPECT_EQ(result.failedStep.key, "F2_CODE_REFUSED");
    EXPECT_LT(line.elapsedMs(), 8'000u) << "no 20 s wait for an OK that never comes";
    EXPECT_EQ(line.device().commits(), 0);
    EXPECT_NE(trace.text().find("note  the device refused the commit"), std::string::npos);
}
