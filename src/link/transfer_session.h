#pragma once

// One showing of the transfer dialog: it resets the bars and labels, runs the
// read or write operation, tells the user the step that failed, if one did,
// and ends with the closing message.

#include "link/cpu_block_protocol.h"

#include <string>

namespace skarvion {

enum class TransferMode : std::uint8_t { Read = 0, Write = 1 };

struct TransferRequest {
    TransferMode mode = TransferMode::Read;
    std::string payload;       // write: the 888-byte payload
    std::string code;          // write: the access code that authorises it
    std::string testEventCode; // write: its first four characters go into "OBJ"
};

// The start of a showing: both bars at 0, the labels and caption of the mode.
void BeginTransfer(TransferMode mode, LinkEnvironment& environment);

// The end of a showing: the failed step's own message, if it has one, then the
// closing message (a write read back and found as written says so).
void EndTransfer(TransferMode mode, const TransferResult& result, LinkEnvironment& environment);

// Begin, the operation of the request, end.
TransferResult RunTransfer(CpuBlockProtocol& protocol, const TransferRequest& request,
                           LinkEnvironment& environment);

} // namespace skarvion
