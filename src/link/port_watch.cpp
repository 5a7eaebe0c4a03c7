#include "link/port_watch.h"

#include <algorithm>

namespace skarvion {

namespace {

bool listed(const std::vector<std::string>& ports, const std::string& name) {
    return std::find(ports.begin(), ports.end(), name) != ports.end();
}

} // namespace

PortWatch::PortWatch(std::vector<std::string> ports) : known_(std::move(ports)) {}

std::optional<std::string> PortWatch::update(const std::vector<std::string>& ports) {
    // A port that went away is no longer known, so that its return is seen.
    std::erase_if(known_, [&](const std::string& name) { return !listed(ports, name); });
    for (const std::string& name : ports)
        if (!listed(known_, name)) return name;
    return std::nullopt;
}

} // namespace skarvion
