#pragma once

// Why a serial port could not be opened, in words that tell the user what to do.

#include "link/link_interfaces.h"

#include <string>

namespace skarvion {

enum class PortOpenError { NotChosen, NotFound, AccessDenied, Busy, NoAnswer, Other };

struct PortOpenFailure {
    PortOpenError error = PortOpenError::Other;
    std::string port;
    std::string systemText; // the system's own words, told when no other cause is known
    // The group that owns the device file, when known (on Linux, access to
    // serial devices is granted by membership of it).
    std::string ownerGroup;
    // The program that holds a busy port ("name (pid N)"), when the system says.
    std::string holder{};
    // A USB adapter is missing while brltty, which takes some of them, runs.
    bool adapterTakerRunning = false;

    bool operator==(const PortOpenFailure&) const = default;
};

// The failure as a text for the user: the language key of its cause, with the
// port and what else is known in place of the placeholders.
LinkText PortOpenFailureText(const PortOpenFailure& failure);

} // namespace skarvion
