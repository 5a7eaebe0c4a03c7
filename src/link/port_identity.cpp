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

std::string_view withoutPlace(std::string_view identity) {
    return identity.substr(0, identity.find('@'));
}

// The name of the one listed port whose identity is `wanted`; nothing when
// none is, or when several are and cannot be told apart.
template <typename Identify>
std::optional<std::string> onlyPortWith(std::string_view wanted,
                                        const std::vector<SerialPortRecord>& ports,
                                        const Identify& identify) {
    const SerialPortRecord* found = nullptr;
    for (const SerialPortRecord& port : ports) {
        if (identify(port) != wanted) continue;
        if (found) return std::nullopt;
        found = &port;
    }
    if (!found) return std::nullopt;
    return found->name;
}

} // namespace

std::string PortIdentity(const SerialPortRecord& port) {
    if (!port.vid || !port.pid) return {};
    std::string identity = "usb:" + UsbIdText(*port.vid) + ":" + UsbIdText(*port.pid);
    if (!port.serial.empty()) return identity + ":" + port.serial;
    if (!port.location.empty()) return identity + "@" + port.location;
    return identity;
}

std::string FollowAdapter(const std::string& storedName, std::string_view identity,
                          const std::vector<SerialPortRecord>& ports) {
    if (identity.empty()) return storedName;
    // The adapter where it was plugged in; else, moved to another socket (or
    // remembered before places were known), the one adapter of its kind.
    if (const auto port = onlyPortWith(identity, ports, PortIdentity)) return *port;
    const auto kind = [](const SerialPortRecord& port) {
        return std::string(withoutPlace(PortIdentity(port)));
    };
    return onlyPortWith(withoutPlace(identity), ports, kind).value_or(storedName);
}

std::optional<std::string> IdentityOfNamed(std::string_view name,
                                           const std::vector<SerialPortRecord>& ports) {
    for (const SerialPortRecord& port : ports)
        if (sameName(port.name, name) || sameName(port.path, name)) return PortIdentity(port);
    return std::nullopt;
}

} // namespace skarvion
