/*
 * Tests the serial port driver against a pseudo terminal that each test creates afresh. The
 * fixture plays the terminal's far end by reading and writing its master descriptor, and pump runs
 * the Qt event loop so the driver's reads and writes actually happen. The cases cover sending
 * bytes, and receiving them through a callback or a capture buffer. They also cover a second open
 * of a port that is already held, naming why an open fails, a device that vanishes while open, the
 * port list and the status line. A Linux-only case checks the helper that lists files other
 * processes hold open.
 */
#include "link/serial_port_driver.h"

#include "link/event_loop_pump.h"
#include "link/port_holders.h"
#include "sim/pseudo_terminal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace skarvion;

namespace {

class SerialPortDriverTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // These are static because QCoreApplication keeps references to argc and argv for its
        // whole life, so they must outlive every test in the suite.
        static int argc = 1;
        static char name[] = "link_tests";
        static char* argv[] = {name, nullptr};
        // A process may have only one QCoreApplication, so one is made only when no other suite in
        // the process has made it already.
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // An ASSERT inside SetUp stops the test before its body runs, so no case runs without a
    // working terminal.
    void SetUp() override { ASSERT_TRUE(terminal.create()) << terminal.error(); }

    // Lets the event loop run for `ms` milliseconds.
    void pump(int ms) {
        SteadyMillisecondClock clock;
        const std::uint32_t start = clock.tickCount();
        // The subtraction is unsigned, so the elapsed time stays right across a wrap of the tick
        // counter: start 0xFFFFFFFA and now 4 give 10.
        while (clock.tickCount() - start < static_cast<std::uint32_t>(ms))
            loopPump.runEvents(10);
    }

    // What the program sent, as the far end of the terminal reads it.
    std::string farEndReads() {
        std::string bytes;
        char buffer[256];
        // The master descriptor is the far end, so reading it returns whatever the driver wrote to
        // the slave path.
        pollfd p{terminal.masterFd(), POLLIN, 0};
        // Reads until 100 ms pass with nothing to read, so bytes that arrive in several bursts are
        // joined into one string.
        while (::poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(terminal.masterFd(), buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    void farEndWrites(std::string_view bytes) {
        // A short write counts as a failure, so a test never goes on with only part of its input
        // delivered.
        ASSERT_EQ(::write(terminal.masterFd(), bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }

    sim::PseudoTerminal terminal;
    EventLoopPump loopPump;
};

} // namespace

TEST_F(SerialPortDriverTest, OpensAPseudoTerminalByPathAndExchangesBytes) {
    SerialPortDriver port;
    port.setPortName(terminal.path());
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.openFailure(), std::nullopt);

    // The view excludes the terminating NUL, so exactly three bytes are sent.
    for (char c : std::string_view("AT\r"))
        EXPECT_TRUE(port.sendByte(static_cast<std::uint8_t>(c)));
    pump(20);
    EXPECT_EQ(farEndReads(), "AT\r");

    std::string handled;
    // From here on, received bytes go to this callback and are gathered in handled.
    port.setOnReceiveData([&](const char* d, std::size_t n) { handled.append(d, n); });
    farEndWrites("lost");
    pump(50);
    EXPECT_EQ(handled, "lost");

    // While a capture runs, received bytes go into the capture buffer and not to the callback;
    // handled staying "lost" below proves this.
    port.StartCapture();
    farEndWrites(std::string_view("O\0K\r\n", 5));
    pump(50);
    // The explicit length of 5 keeps the embedded NUL; without it the expected string would end
    // after "O".
    EXPECT_EQ(port.GetReceived(), std::string("O\0K\r\n", 5));
    port.StopCapture();
    EXPECT_EQ(handled, "lost");
}

TEST_F(SerialPortDriverTest, ClosingLeavesTheTerminalFreeForTheNextOpen) {
    {
        SerialPortDriver first;
        first.setPortName(terminal.path());
        ASSERT_TRUE(first.open());

        // The first driver still holds the terminal, so this open must be refused as Busy rather
        // than succeed.
        SerialPortDriver second;
        second.setPortName(terminal.path());
        EXPECT_FALSE(second.open());
        ASSERT_TRUE(second.openFailure());
        EXPECT_EQ(second.openFailure()->error, PortOpenError::Busy);
        EXPECT_EQ(second.openFailure()->port, terminal.path());
#ifdef Q_OS_LINUX
        // The system tells who holds the port: here, this very test program.
        EXPECT_TRUE(second.openFailure()->holder.find("(pid ") != std::string::npos)
            << second.openFailure()->holder;
#endif
        // Closing the first driver must release the terminal, so the same second driver can then
        // open it.
        first.close();
        EXPECT_FALSE(first.isOpen());
        EXPECT_TRUE(second.open());
    } // destroyed while open
    // The second driver was destroyed while it was open, so its destructor must have released the
    // port for this open to succeed.
    SerialPortDriver third;
    third.setPortName(terminal.path());
    EXPECT_TRUE(third.open());
}

TEST_F(SerialPortDriverTest, MissingDeviceIsNamed) {
    SerialPortDriver port;
    port.setPortName("/dev/ttyNoSuchPort7");
    EXPECT_FALSE(port.open());
    ASSERT_TRUE(port.openFailure());
    EXPECT_EQ(port.openFailure()->error, PortOpenError::NotFound);
    EXPECT_EQ(port.openFailure()->port, "/dev/ttyNoSuchPort7");
    // Sending on a port that never opened fails rather than being queued.
    EXPECT_FALSE(port.sendByte('A'));

    // With no port name set at all, the failure is NotChosen, not NotFound.
    SerialPortDriver unnamed;
    EXPECT_FALSE(unnamed.open());
    ASSERT_TRUE(unnamed.openFailure());
    EXPECT_EQ(unnamed.openFailure()->error, PortOpenError::NotChosen);
}

TEST_F(SerialPortDriverTest, DeviceTheUserMayNotOpenIsNamedWithItsGroup) {
    // The superuser ignores file modes, so the chmod below would not make the open fail.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may open every device";
    // Mode 0 takes away every permission, so an ordinary user's open must fail with AccessDenied.
    ASSERT_EQ(::chmod(terminal.path().c_str(), 0), 0);
    SerialPortDriver port;
    port.setPortName(terminal.path());
    EXPECT_FALSE(port.open());
    ASSERT_TRUE(port.openFailure());
    EXPECT_EQ(port.openFailure()->error, PortOpenError::AccessDenied);
    EXPECT_FALSE(port.openFailure()->ownerGroup.empty());
}

TEST_F(SerialPortDriverTest, DeviceThatDisappearsClosesThePort) {
    SerialPortDriver port;
    port.setPortName(terminal.path());
    ASSERT_TRUE(port.open());
    port.StartCapture();
    farEndWrites("partial");
    pump(30);
    // Closing the far end makes the slave device go away under the open driver.
    terminal.close();
    pump(100);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.sendByte('A'));
    // Bytes captured before the device vanished stay readable after the driver has closed.
    EXPECT_EQ(port.GetReceived(), "partial");
}

TEST_F(SerialPortDriverTest, PortListStartsWithTheOpenPort) {
    SerialPortDriver port;
    port.ScanPorts();
    // This count is taken with the port closed, as the baseline for the list once the port is
    // open.
    const int closedCount = port.CommCount();
    // Positions start at 1, so index 0 and any index past the count give an empty name, and
    // CommNumber gives 0.
    EXPECT_EQ(port.CommName(0), "");
    EXPECT_EQ(port.CommName(closedCount + 1), "");
    EXPECT_EQ(port.CommNumber(closedCount + 1), 0);

    port.setPortName(terminal.path());
    ASSERT_TRUE(port.open());
    port.ScanPorts();
    // Once the port is open, the list grows by exactly one entry, and that entry is the open port
    // at position 1.
    ASSERT_EQ(port.CommCount(), closedCount + 1);
    EXPECT_EQ(port.CommName(1), terminal.path());
    // The number is the path's trailing digits modulo 256: a terminal at /dev/pts/3 gives 3, one
    // at /dev/pts/260 gives 4.
    EXPECT_EQ(port.CommNumber(1),
              std::stoi(terminal.path().substr(terminal.path().rfind('/') + 1)) % 256);
}

TEST_F(SerialPortDriverTest, StatusLineAndChosenPort) {
    SerialPortDriver port;
    port.setPortName("COM1");
    // The line joins the prefix, the port name and fixed settings; this driver was never opened.
    EXPECT_EQ(port.statusLine("CPU Port: "), "CPU Port: COM1, 9600, 8, N, 1   Hw: RTS   SW: NONE");

    port.applyPortName(terminal.path());
    // A name that differs from the current one is applied and opens the port.
    EXPECT_TRUE(port.isOpen()) << "a different name opens the port";
    port.close();
    // Applying the name that is already set changes nothing, so a port closed by hand stays
    // closed.
    port.applyPortName(terminal.path());
    EXPECT_FALSE(port.isOpen()) << "the same name does not reopen a closed port";
}

#ifdef Q_OS_LINUX
// A file another program holds open is seen as held; this program's own are
// not, so a port the program itself has open is not called busy by it.
TEST(FilesHeldByOtherPrograms, SeesOtherProgramsOnly) {
    QTemporaryFile theirs;
    QTemporaryFile ours;
    ASSERT_TRUE(theirs.open() && ours.open());
    QProcess other;
    // The child's standard input is opened from this file, so another process holds it open while
    // sleep runs.
    other.setStandardInputFile(theirs.fileName());
    other.start("sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted());
    const std::set<std::string> held = FilesHeldByOtherPrograms();
    // The set was taken while the child was alive; the child is killed and reaped so that no
    // process outlives the test.
    other.kill();
    other.waitForFinished();
    // Both sides are canonical paths, so a temporary directory reached through a symbolic link
    // still compares equal to the held path.
    EXPECT_TRUE(held.contains(QFileInfo(theirs.fileName()).canonicalFilePath().toStdString()));
    EXPECT_FALSE(held.contains(QFileInfo(ours.fileName()).canonicalFilePath().toStdString()));
}
#endif
