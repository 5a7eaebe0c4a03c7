// The port driver with the simulated transmitter inside the program: the
// whole read and write exchanges in real time, with no terminal or device.

#include "link/device_operations.h"
#include "link/event_loop_pump.h"
#include "link/serial_port_driver.h"
#include "model/device_image.h"
#include "model/model_operations.h"
#include "model_fixtures.h"
#include "sim/simulated_connection.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// One object serves as all three sinks of the link environment; it keeps only the keys of messages
// in the order shown.
struct RecordingSinks : ProgressSink, StepTextSink, MessageSink {
    void setStepProgress(int) override {}
    void setOverallProgress(int) override {}
    void setStepText(LinkText) override {}
    void showMessage(MessageKind, LinkText text) override { keys.emplace_back(text.key); }
    // Agrees to every question, so a write goes ahead without a prompt stopping the test.
    bool confirm(LinkText) override { return true; }
    std::vector<std::string> keys;
};

class SimulatedPortTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "link_simulated_port_tests";
        static char* argv[] = {name, nullptr};
        // There is only one QCoreApplication per process, and the static argc and argv outlive it
        // as Qt requires.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // A port on the simulated device of `factory`.
    static std::unique_ptr<SerialPortDriver> simulatedPort(ConnectionFactory factory) {
        auto port = std::make_unique<SerialPortDriver>(std::move(factory));
        // The simulated port name makes the driver talk to the device the factory builds inside
        // the program, not to a system device.
        port->setPortName(std::string(sim::SimulatedPortName));
        return port;
    }

    // What the device holds, as a read brings it into a fresh model.
    DeviceImage readBack(SerialPortDriver& port) {
        // The model starts from the startup state, so anything the read does not fill would show
        // up as a difference.
        ConfigurationModel model = StartupModel();
        DeviceImage readImage{};
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(ReadDevice(model, readImage, port, env).outcome, TransferOutcome::Success);
        // The model is encoded again, so callers compare whole images and not field by field.
        return EncodeImage(model);
    }

    SteadyMillisecondClock clock;
    EventLoopPump pump;
    RecordingSinks sinks;
    LinkEnvironment env{clock, pump, sinks, sinks, sinks};
};

} // namespace

TEST_F(SimulatedPortTest, WhatIsWrittenIsReadBack) {
    auto port = simulatedPort(sim::SimulatedDeviceFactory());
    const ConfigurationModel written = FullyConfiguredModel();
    ASSERT_EQ(WriteDevice(written, WorkCode, *port, env).outcome, TransferOutcome::Success);
    // The write opens and closes the port by itself, which is why readBack can open the same
    // driver again.
    EXPECT_FALSE(port->isOpen()) << "the exchange closes the port";
    EXPECT_EQ(readBack(*port), EncodeImage(written));
}

TEST_F(SimulatedPortTest, AWriteWithAnotherCodeIsRefusedAndChangesNothing) {
    auto port = simulatedPort(sim::SimulatedDeviceFactory());
    // "1111" is not WorkCode, so the device refuses the write.
    EXPECT_EQ(WriteDevice(FullyConfiguredModel(), "1111", *port, env).outcome,
              TransferOutcome::Failure);
    // The device must still hold its startup configuration after the refused write.
    EXPECT_EQ(readBack(*port), EncodeImage(StartupModel()));
}

TEST_F(SimulatedPortTest, ASilentDeviceIsReportedAsNotAnswering) {
    sim::TransmitterOptions silent;
    silent.silent = true;
    auto port = simulatedPort(sim::SimulatedDeviceFactory(silent));
    ConfigurationModel model = StartupModel();
    DeviceImage readImage{};
    EXPECT_EQ(ReadDevice(model, readImage, *port, env).outcome, TransferOutcome::Failure);
    // Two messages are expected, in this order: first that the device does not answer, then that
    // the read failed.
    EXPECT_EQ(sinks.keys, (std::vector<std::string>{"F2_DEVICE_N_LINK", "F2_ERR_READ"}));
}

TEST_F(SimulatedPortTest, TheDeviceKeepsItsConfigurationInItsStateFile) {
    QTemporaryDir dir;
    const std::string state = dir.filePath("device.state").toStdString();
    const ConfigurationModel written = FullyConfiguredModel();
    {
        // This scope ends before the restart, so the first port and its device are destroyed
        // before a second device loads the same state file.
        auto port = simulatedPort(sim::SimulatedDeviceFactory({}, state));
        ASSERT_EQ(WriteDevice(written, WorkCode, *port, env).outcome, TransferOutcome::Success);
    }
    // A new device given the same state path must come up with what the first one stored.
    auto restarted = simulatedPort(sim::SimulatedDeviceFactory({}, state));
    EXPECT_EQ(readBack(*restarted), EncodeImage(written));
}

TEST_F(SimulatedPortTest, OtherNamesAreDevicesOfTheSystem) {
    SerialPortDriver port(sim::SimulatedDeviceFactory());
    // Any name other than the simulated one goes to the system's devices, where this name does not
    // exist.
    port.setPortName("no-such-port-anywhere");
    EXPECT_FALSE(port.open());
    // The failure text must contain the port name so that the user can see which port failed.
    EXPECT_NE(port.openFailure().find("no-such-port-anywhere"), std::string::npos)
        << port.openFailure();
    EXPECT_FALSE(port.isOpen());
}
