/*
 * Builds a timestamped text trace of a serial exchange, with times in milliseconds since
 * construction. Bytes sent one at a time gather into a run until the clock moves on or another
 * entry is written. Each run or received chunk is printed as hex and printable characters. Each
 * direction has its own mask, which replaces the CodeDigestLength bytes after five '+' in a row
 * with asterisks. text() includes an unflushed run without changing the trace.
 */
#include "link/wire_trace.h"

#include <cstdio>

namespace skarvion {

namespace {

constexpr int FrameStartLength = 5; // "+++++"
constexpr int CodeDigestLength = 16;

std::string hexByte(unsigned char byte) {
    char two[3];
    std::snprintf(two, sizeof two, "%02X", byte);
    return two;
}

char printable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
}

} // namespace

// Counts consecutive '+'. The fifth in a row arms the mask, so the pluses stay visible and the
// next CodeDigestLength bytes are hidden. A further '+' after that starts the count from zero.
bool WireTrace::DigestMask::hides(char byte) {
    if (hidden > 0) {
        --hidden;
        return true;
    }
    pluses = byte == '+' ? pluses + 1 : 0;
    if (pluses == FrameStartLength) {
        pluses = 0;
        hidden = CodeDigestLength;
    }
    return false;
}

WireTrace::WireTrace(const MillisecondClock& clock) : clock_(clock), start_(clock.tickCount()) {}

std::uint32_t WireTrace::now() const {
    return clock_.tickCount() - start_;
}

void WireTrace::line(std::uint32_t atMs, std::string_view kind, std::string_view what) {
    char time[16];
    // The time is right-aligned in seven digits, e.g. "    250 ms  ". Kinds shorter than six
    // characters are padded to six, and longer ones get one space.
    std::snprintf(time, sizeof time, "%7u ms  ", atMs);
    text_ += time;
    text_ += kind;
    text_.append(kind.size() < 6 ? 6 - kind.size() : 1, ' ');
    text_ += what;
    text_ += '\n';
}

void WireTrace::bytesLines(std::string_view kind, const Run& run) {
    for (std::size_t from = 0; from < run.bytes.size(); from += BytesPerLine) {
        std::string hex;
        std::string chars;
        for (std::size_t i = from; i < run.bytes.size() && i < from + BytesPerLine; ++i) {
            const auto byte = static_cast<unsigned char>(run.bytes[i]);
            const bool hidden = run.hidden[i] != 0;
            hex += hidden ? "**" : hexByte(byte);
            hex += ' ';
            chars += hidden ? '*' : printable(byte);
        }
        // Pads the hex column to BytesPerLine*3+1 characters so the printable characters line up
        // on a short last line.
        hex.resize(BytesPerLine * 3 + 1, ' ');
        line(run.atMs, kind, hex + chars);
    }
}

void WireTrace::flushSent() {
    if (pendingSent_.bytes.empty()) return;
    bytesLines("sent", pendingSent_);
    pendingSent_ = {};
}

void WireTrace::sent(std::uint8_t byte) {
    const std::uint32_t at = now();
    // A byte in a new millisecond closes the previous run, so every byte of a run shares one time.
    if (!pendingSent_.bytes.empty() && pendingSent_.atMs != at) flushSent();
    pendingSent_.atMs = at;
    pendingSent_.bytes += static_cast<char>(byte);
    pendingSent_.hidden += static_cast<char>(sentMask_.hides(static_cast<char>(byte)));
}

void WireTrace::received(std::string_view bytes) {
    if (bytes.empty()) return;
    flushSent();
    Run run{now(), std::string(bytes), {}};
    for (char byte : bytes)
        run.hidden += static_cast<char>(receivedMask_.hides(byte));
    bytesLines("recv", run);
}

void WireTrace::step(std::string_view what) {
    flushSent();
    line(now(), "step", what);
}

void WireTrace::waiting(std::uint32_t ms) {
    flushSent();
    line(now(), "wait", std::to_string(ms) + " ms");
}

void WireTrace::note(std::string_view what) {
    flushSent();
    line(now(), "note", what);
}

std::string WireTrace::text() const {
    if (pendingSent_.bytes.empty()) return text_;
    // Flushes a copy, so text() stays const and later sent bytes still join the pending run.
    WireTrace copy = *this;
    copy.flushSent();
    return copy.text_;
}

} // namespace skarvion
