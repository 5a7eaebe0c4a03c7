/*
 * Gives each queued byte the microsecond at which a 9600-baud line sending ten bits per byte would
 * start it, and hands the bytes out in order as their time comes. The caller reads due, writes
 * what it can and passes the count it wrote to consume.
 */
#include "sim/paced_output.h"

#include <algorithm>

namespace skarvion::sim {

namespace {

// Start of byte i of a run that begins at `start`, in microseconds.
std::int64_t byteStart(std::int64_t start, std::int64_t i) {
    // Multiplying before dividing keeps the error to a single rounding: byte 3 of a run starting
    // at 0 starts at 3*10*1000000/9600 = 3125 µs.
    return start + i * PacedOutput::BitsPerByte * 1'000'000 / PacedOutput::BaudRate;
}

} // namespace

std::int64_t PacedOutput::schedule(std::string_view bytes, std::int64_t notBeforeUs) {
    const std::int64_t start = std::max(notBeforeUs, lineFreeUs_);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        queue_.push_back({byteStart(start, static_cast<std::int64_t>(i)), bytes[i]});
    lineFreeUs_ = byteStart(start, static_cast<std::int64_t>(bytes.size()));
    return lineFreeUs_;
}

std::string PacedOutput::due(std::int64_t nowUs) const {
    std::string bytes;
    for (const Timed& t : queue_) {
        if (t.dueUs > nowUs) break;
        bytes += t.byte;
    }
    return bytes;
}

void PacedOutput::consume(std::size_t count) {
    queue_.erase(queue_.begin(),
                 queue_.begin() + static_cast<std::ptrdiff_t>(std::min(count, queue_.size())));
}

std::optional<std::int64_t> PacedOutput::nextDueUs() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().dueUs;
}

void PacedOutput::clear() {
    queue_.clear();
    lineFreeUs_ = 0;
}

} // namespace skarvion::sim
