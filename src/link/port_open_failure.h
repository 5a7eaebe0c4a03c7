#pragma once

// Why a serial port could not be opened, in words that tell the user what to do.

#include <string>
#include <string_view>

namespace skarvion {

enum class PortOpenError { NotFound, AccessDenied, Busy, Other };

// ownerGroup: the group that owns the device file, when known (on Linux,
// access to serial devices is granted by membership of it). holder: the
// program that holds a busy port, when the system says which. brlttyRuns: the
// Braille display service runs, which takes some USB serial adapters away.
std::string DescribePortOpenFailure(std::string_view port, PortOpenError error,
                                    std::string_view systemText, std::string_view ownerGroup,
                                    std::string_view holder = {}, bool brlttyRuns = false);

} // namespace skarvion
