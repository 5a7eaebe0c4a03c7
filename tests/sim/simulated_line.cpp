/*
 * Implements the simulated line's port and pump: each sent byte goes straight into the simulator
 * core stamped with simulated time, and each runEvents call advances that time by the requested
 * wait and hands over whatever the core has due.
 */
#include "simulated_line.h"

#include "link/wire_trace.h"

namespace skarvion::testing {

SimulatedLine::SimulatedLine(sim::TransmitterOptions options, std::string statePath)
    : core_(std::move(options), std::move(statePath)) {}

bool SimulatedLine::open() {
    open_ = true;
    lost_ = false;
    return true;
}

void SimulatedLine::close() {
    // The core is told only when a line was open, so a half-taken frame is forgotten.
    if (open_) core_.lineDropped();
    open_ = false;
}

bool SimulatedLine::sendByte(std::uint8_t byte) {
    if (!open_ || lost_) return false;
    const char c = static_cast<char>(byte);
    core_.received({&c, 1}, nowUs());
    return true;
}

void SimulatedLine::runEvents(int maxWaitMs) {
    // The clock starts 4096 ms below the wrap of 32 bits; times given to the core are measured
    // from the start, so they stay right across the wrap.
    now_ += static_cast<std::uint32_t>(maxWaitMs > 0 ? maxWaitMs : 0);
    deliverDue();
}

void SimulatedLine::deliverDue() {
    if (!open_ || lost_) return;
    const std::string bytes = core_.takeDue(nowUs());
    if (!bytes.empty()) {
        if (trace_) trace_->received(bytes);
        capture_.deliver(bytes.data(), bytes.size());
    }
    // Once the core has gone, sending and delivery stop until open() clears the flag.
    lost_ = core_.gone(nowUs());
}

} // namespace skarvion::testing
