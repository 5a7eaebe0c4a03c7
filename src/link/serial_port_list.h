#pragma once

// The serial ports the system knows, with what it knows of each.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace skarvion {

struct SerialPortRecord {
    std::string name;        // "ttyUSB0", "COM3": what a user types as the port
    std::string path;        // "/dev/ttyUSB0", "\\.\COM3": what is opened
    std::string description; // the system's description, e.g. the adapter's product
    std::string manufacturer;
    std::optional<std::uint16_t> vid; // USB vendor and product, for USB adapters
    std::optional<std::uint16_t> pid;
    std::string serial; // the adapter's serial number, when it has one
    bool busy = false;  // known to be held by another program
    // Where the adapter is plugged in (Linux: its /dev/serial/by-path name),
    // which tells two alike adapters without serial numbers apart.
    std::string location{};
};

// A USB vendor or product id as the system writes it: four lower-case hex
// digits ("0403").
inline std::string UsbIdText(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(id));
    return text;
}

// Every serial port of the system, unordered (texts in UTF-8).
std::vector<SerialPortRecord> ListSerialPorts();

} // namespace skarvion
