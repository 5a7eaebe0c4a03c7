#pragma once

// One connection to a serial device, below the port driver: bytes go out,
// received bytes and the loss of the device come back from the event loop.
// Each platform has its own (QSerialPort on Linux, the Win32 API on Windows),
// and the simulated transmitter offers one inside the program.

#include "link/port_open_failure.h"
#include "link/port_status_line.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace skarvion {

struct ConnectionHandlers {
    std::function<void(const char* data, std::size_t count)> received;
    // The device went away (an adapter unplugged, the far end closed). Called
    // once; the driver closes the connection afterwards, from the event loop.
    std::function<void()> lost;
};

// Why a device could not be opened.
struct OpenFailure {
    PortOpenError kind = PortOpenError::Other;
    std::string systemText;
    std::string ownerGroup;           // the device file's group, when access was refused (Linux)
    std::string holder{};             // the program that holds a busy port, when known
    bool adapterTakerRunning = false; // brltty runs while a USB adapter is missing
};

class SerialConnection {
  public:
    virtual ~SerialConnection() = default;
    // Opens the named device at the line settings with RTS on (and DTR when the
    // settings ask for it). An open that takes time lets the event loop run
    // meanwhile and gives up after a bounded wait, so the window never freezes.
    virtual std::optional<OpenFailure> open(const std::string& name, const LineSettings& settings,
                                            ConnectionHandlers handlers) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues bytes for sending without waiting; false when the connection is
    // closed or its output queue is full.
    virtual bool write(const char* data, std::size_t count) = 0;
};

// Makes the connection for a port name, so a name can stand for something
// other than a device of the system (the simulated transmitter).
using ConnectionFactory = std::function<std::unique_ptr<SerialConnection>(const std::string& name)>;

// The system's serial device connection of this platform.
std::unique_ptr<SerialConnection> MakeSystemConnection();

} // namespace skarvion
