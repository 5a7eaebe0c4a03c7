#include "link/port_open_failure.h"

namespace skarvion {

std::string DescribePortOpenFailure(std::string_view port, PortOpenError error,
                                    std::string_view systemText, std::string_view ownerGroup,
                                    std::string_view holder, bool brlttyRuns) {
    std::string text = "Cannot open serial port " + std::string(port) + ": ";
    switch (error) {
    case PortOpenError::NotFound:
        text += "no such device";
        if (brlttyRuns && port.find("ttyUSB") != std::string_view::npos)
            text += " (brltty runs, and it takes some USB serial adapters for Braille displays: "
                    "remove it (sudo apt remove brltty) or disable its udev rules, then plug the "
                    "adapter in again)";
        return text;
    case PortOpenError::Busy:
        text += "the port is in use by another program";
        if (!holder.empty()) text += " (" + std::string(holder) + ")";
        return text;
    case PortOpenError::AccessDenied:
        text += "permission denied";
        if (!ownerGroup.empty())
            text += " (the device belongs to group \"" + std::string(ownerGroup) +
                    "\": add your user to that group and log in again)";
        return text;
    case PortOpenError::Other:
        break;
    }
    return text + (systemText.empty() ? std::string("unknown error") : std::string(systemText));
}

} // namespace skarvion
