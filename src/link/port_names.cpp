/*
 * Orders, numbers and lists serial port names by splitting each into a prefix and its trailing
 * digits, so "COM2" sorts before "COM10".
 */
#include "link/port_names.h"

#include <algorithm>
#include <tuple>

namespace skarvion {

namespace {

constexpr std::string_view WindowsDevicePrefix = "\\\\.\\";

// Index where the trailing run of digits begins: "COM12" gives 3, and a name with no trailing
// digits gives its length.
std::size_t digitsStart(std::string_view name) {
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9')
        --i;
    return i;
}

unsigned long numberOf(std::string_view digits) {
    unsigned long value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // Stops reading once past one million so that long digit runs cannot overflow; the result
        // is then only known to be large.
        if (value > 1'000'000) break;
    }
    return value;
}

} // namespace

std::uint8_t PortNumber(std::string_view name) {
    const std::string_view digits = name.substr(digitsStart(name));
    if (digits.empty()) return 0;
    const unsigned long value = numberOf(digits);
    // Numbers above 255 and names without trailing digits both give 0: "COM3" is 3, "ttyUSB300" is
    // 0.
    return value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

bool PortNameLess(std::string_view a, std::string_view b) {
    const std::size_t da = digitsStart(a), db = digitsStart(b);
    // Compares the prefix, then the number, then the whole name as a tie-break, so "COM02" and
    // "COM2" stay distinct and ordered.
    return std::make_tuple(a.substr(0, da), numberOf(a.substr(da)), a) <
           std::make_tuple(b.substr(0, db), numberOf(b.substr(db)), b);
}

std::vector<std::string> PortList(std::string_view currentPort, std::vector<std::string> found) {
    std::sort(found.begin(), found.end(), PortNameLess);
    // Sorting puts equal names next to each other, so unique removes every duplicate.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::string> list;
    // The current port leads even when it was not found, and its copies further down the list are
    // skipped.
    if (!currentPort.empty()) list.emplace_back(currentPort);
    for (std::string& name : found)
        if (name != currentPort) list.push_back(std::move(name));
    return list;
}

std::vector<std::string> SelectorPortList(const std::vector<std::string>& portList,
                                          std::string_view openPort) {
    std::vector<std::string> list = portList;
    // Appended at the end without checking whether portList already holds it.
    if (!openPort.empty()) list.emplace_back(openPort);
    return list;
}

int PortCountState(std::size_t portCount) {
    return portCount == 0 ? 0 : portCount == 1 ? 1 : 2;
}

std::string PortDisplayName(std::string_view name) {
    // Strips the Windows device prefix, so "\\.\COM10" shows as "COM10".
    if (name.substr(0, WindowsDevicePrefix.size()) == WindowsDevicePrefix)
        name.remove_prefix(WindowsDevicePrefix.size());
    return std::string(name);
}

} // namespace skarvion
