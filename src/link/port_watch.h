#pragma once

// Watches the system's port list for a port that appears: the adapter a user
// plugs in, or unplugs and plugs in again. Nothing is sent to any port.

#include <optional>
#include <string>
#include <vector>

namespace skarvion {

class PortWatch {
  public:
    explicit PortWatch(std::vector<std::string> ports);

    // Takes the list as it is now; gives the first port that was not there
    // before. A port that goes away and comes back counts as appearing.
    std::optional<std::string> update(const std::vector<std::string>& ports);

  private:
    std::vector<std::string> known_;
};

} // namespace skarvion
