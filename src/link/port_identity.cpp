#include "link/port_identity.h"

#include <cctype>

namespace skarvion {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string PortIdentity(const SerialPortRecord& port) {
    if (!port.vid || !port.pid) return {};
    std::string identity = "usb:" + UsbIdText(*port.vid) + ":" + UsbIdText(*port.pid);
    if (!port.serial.empty()) identity += ":" + port.serial;
    return identity;
}

std::string FollowAdapter(const std::string& storedName, std::string_view identity,
                          const std::vector<SerialPortRecord>& ports) {
    if (identity.empty()) return storedName;
    const SerialPortRecord* found = nullptr;
    for (const SerialPortRecord& port : ports) {
        if (PortIdentity(port) != identity) continue;
        // Two adapters alike without serial numbers cannot be told apart.
        if (found) return storedName;
        found = &port;
    }
    return found ? found->name : storedName;
}

std::optional<std::string> IdentityOfNamed(std::string_view name,
                                           const std::vector<SerialPortRecord>& ports) {
    for (const SerialPortRecord& port : ports)
        if (sameName(port.name, name) || sameName(port.path, name)) return PortIdentity(port);
    return std::nullopt;
}

} // namespace skarvion
