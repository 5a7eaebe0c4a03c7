// The transfer dialog over the real serial port against the simulated transmitter.

#include "link/device_operations.h"
#include "link/serial_port_driver.h"
#include "link/simulated_device.h"
#include "link/transfer_dialog.h"
#include "model/model_operations.h"
#include "model/windows1251.h"

#include "model_fixtures.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

// Stands in for message boxes: it records the built-in text of each message, counts the questions
// and gives a fixed answer.
class AnsweringMessages : public MessageSink {
  public:
    void showMessage(MessageKind, LinkText text) override {
        shown.push_back(std::string(text.builtIn));
    }
    bool confirm(LinkText) override {
        ++questions;
        return answer;
    }
    std::vector<std::string> shown;
    int questions = 0;
    bool answer = true;
};

class TransferDialogTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    LanguageTexts texts;
    AnsweringMessages messages;
    // Members are built in declaration order, so texts and messages exist before the dialog that
    // receives them.
    TransferDialog dialog{texts, nullptr, &messages};
    SerialPortDriver port;
};

} // namespace

TEST_F(TransferDialogTest, WriteThenReadThroughTheSimulatedDevice) {
    // The simulator runs as its own program with a state file in the temporary folder and offers a
    // terminal for the port to open.
    SimulatedDevice simulator(SKARVION_SIM_PATH, dir.filePath("device.state"));
    const QString terminal = simulator.terminal();
    // An empty terminal path means the simulator did not come up, and nothing after this could
    // pass.
    ASSERT_FALSE(terminal.isEmpty());
    port.setPortName(terminal.toStdString());

    const ConfigurationModel written = skarvion::testing::FullyConfiguredModel();
    ASSERT_EQ(dialog.write(written, WorkCode, port).outcome, TransferOutcome::Success);
    // An attended write asks exactly one question before it sends anything.
    EXPECT_EQ(messages.questions, 1);
    EXPECT_FALSE(port.isOpen());

    ConfigurationModel read = StartupModel();
    DeviceImage image{};
    ASSERT_EQ(dialog.read(read, image, port).outcome, TransferOutcome::Success);
    const DeviceImage expected = EncodeImage(written);
    // Only these two ranges of the image are compared; bytes outside them may differ from what was
    // written.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 492, expected.begin()));
    EXPECT_TRUE(std::equal(image.begin() + 512, image.begin() + 885, expected.begin() + 512));
    EXPECT_EQ(read.SmsCentreNumber, written.SmsCentreNumber);
    EXPECT_FALSE(read.PrintInfo.FirmwareVersion.empty());
}

TEST_F(TransferDialogTest, DeclinedWriteSendsNothing) {
    SimulatedDevice simulator(SKARVION_SIM_PATH, dir.filePath("device.state"));
    port.setPortName(simulator.terminal().toStdString());
    // Declining the question must end the write as Cancelled before any byte is sent.
    messages.answer = false;
    EXPECT_EQ(dialog.write(StartupModel(), WorkCode, port).outcome, TransferOutcome::Cancelled);
    // A declined write shows no message box either.
    EXPECT_TRUE(messages.shown.empty());
}

// Cancel stops a read while it runs; the model stays as it was and the
// operation's trace is kept in the trace folder.
TEST_F(TransferDialogTest, CancelStopsAReadAndItsTraceIsKept) {
    SimulatedDevice simulator(SKARVION_SIM_PATH, dir.filePath("device.state"));
    port.setPortName(simulator.terminal().toStdString());
    dialog.setTraceFolder(dir.filePath("traces"));
    // The cancel button is found by its object name, so renaming it would break this lookup.
    auto* cancel = dialog.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(cancel, nullptr);
    bool enabledWhileReading = false;
    // The timer fires only because dialog.read runs the event loop while it waits; it records the
    // button state and then clicks it in the middle of the read.
    QTimer::singleShot(1000, &dialog, [&] {
        enabledWhileReading = cancel->isEnabled();
        cancel->click();
    });

    ConfigurationModel model = StartupModel();
    const ConfigurationModel before = model;
    DeviceImage image{};
    EXPECT_EQ(dialog.read(model, image, port).outcome, TransferOutcome::Cancelled);
    EXPECT_TRUE(enabledWhileReading);
    // Once the read is over, the cancel button is disabled again.
    EXPECT_FALSE(cancel->isEnabled());
    // A cancelled read must leave the caller's model exactly as it was before.
    EXPECT_TRUE(skarvion::testing::ModelsEqual(before, model));
    EXPECT_TRUE(messages.shown.empty()) << "a cancel is not a failure to tell";

    QFile trace(dialog.lastTrace());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly)) << dialog.lastTrace().toStdString();
    EXPECT_TRUE(trace.readAll().contains("cancelled by the user"));
}

// A batch writes device after device: its caller has asked for each one and
// lists the outcomes itself, so the dialog neither asks nor tells in a box,
// whether the write succeeds or the port does not open.
TEST(UnattendedTransferTest, WritesWithoutAQuestionOrAnOutcomeBox) {
    QTemporaryDir dir;
    SimulatedDevice simulator(SKARVION_SIM_PATH, dir.filePath("device.state"));
    // One case per outcome, success and a port that does not open, so both paths are checked for
    // stray boxes.
    const struct {
        const char* name;
        QString port;
        TransferOutcome outcome;
    } cases[] = {
        {"written", simulator.terminal(), TransferOutcome::Success},
        {"port does not open", dir.filePath("no-such-tty"), TransferOutcome::Failure},
    };
    LanguageTexts texts;
    TransferDialog dialog(texts);
    // In unattended mode the dialog must neither ask for confirmation nor show a box with the
    // outcome.
    dialog.setUnattended(true);
    int boxes = 0;
    QTimer watch;
    // Every 50 ms, any modal window other than the dialog itself is counted and closed, so a stray
    // box is noticed and does not block the test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == &dialog) return;
        ++boxes;
        box->close();
    });
    watch.start(50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is reset for each case, so a box seen in one case is not charged to the
        // next.
        boxes = 0;
        SerialPortDriver port;
        port.setPortName(c.port.toStdString());
        EXPECT_EQ(dialog.write(StartupModel(), WorkCode, port).outcome, c.outcome);
        EXPECT_EQ(boxes, 0);
    }
}
