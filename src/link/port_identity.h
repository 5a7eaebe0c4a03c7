#pragma once

// A port remembered by the adapter behind it, so that the choice follows the
// adapter when the system gives it another name (ttyUSB0 -> ttyUSB1, COM3 -> COM7).

#include "link/serial_port_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

// "usb:0403:6001:A10K3Q" for a USB adapter with a serial number,
// "usb:0403:6001" for one without; empty for a port with no USB identity.
std::string PortIdentity(const SerialPortRecord& port);

// The port to use: the one whose adapter has `identity` when exactly one
// listed port has it (the adapter, wherever the system put it now), else the
// stored name as it is (present or not).
std::string FollowAdapter(const std::string& storedName, std::string_view identity,
                          const std::vector<SerialPortRecord>& ports);

// The identity of the named port among the listed ones (empty when it has
// none); nothing when the port is not listed.
std::optional<std::string> IdentityOfNamed(std::string_view name,
                                           const std::vector<SerialPortRecord>& ports);

} // namespace skarvion
