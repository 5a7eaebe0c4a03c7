#pragma once

// The closing report of a device operation in the window: every message the
// exchange told, in one box, with the port it used and, after a failure,
// where to change the port.

#include "link/cpu_block_protocol.h"
#include "link/link_interfaces.h"

#include <string>
#include <vector>

namespace skarvion {

struct ToldMessage {
    MessageKind kind = MessageKind::Plain;
    std::string text; // already in the user's language
};

struct TransferReport {
    MessageKind kind = MessageKind::Plain; // the gravest of the messages
    std::string text;                      // lines joined with line feeds
    bool failed = false;
};

// `portName` is the port as the user knows it; `settingsHint` tells where to
// choose another. A cancelled operation with nothing told has no text.
TransferReport ComposeTransferReport(const std::vector<ToldMessage>& told,
                                     const TransferResult& result, const std::string& portName,
                                     const std::string& settingsHint);

} // namespace skarvion
