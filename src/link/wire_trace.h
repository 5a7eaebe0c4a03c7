#pragma once

// A trace of the wire for support: every byte sent and received with its time
// (milliseconds from the start), and each step and wait of the exchange, one
// event per line, in hex and printable characters. The 16 bytes of code
// digest that follow a frame's "+++++" stand for the work code and are never
// written out, whichever way the frame travels.

#include "link/link_interfaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skarvion {

class WireTrace {
  public:
    // Bytes shown per line; a longer run of bytes takes several lines.
    static constexpr std::size_t BytesPerLine = 16;

    explicit WireTrace(const MillisecondClock& clock);

    // Bytes sent one at a time at the same moment make one event.
    void sent(std::uint8_t byte);
    void received(std::string_view bytes);
    void step(std::string_view what);
    void waiting(std::uint32_t ms);
    void note(std::string_view what);

    // Every event so far, each line ending in a line feed.
    std::string text() const;

  private:
    // Where a direction stands in finding the code digest of a frame.
    struct DigestMask {
        int pluses = 0; // "+" bytes in a row
        int hidden = 0; // digest bytes still to hide
        bool hides(char byte);
    };
    struct Run {
        std::uint32_t atMs = 0;
        std::string bytes;
        std::string hidden; // 1 for a byte that is not shown
    };

    std::uint32_t now() const;
    void line(std::uint32_t atMs, std::string_view kind, std::string_view what);
    void bytesLines(std::string_view kind, const Run& run);
    void flushSent();

    const MillisecondClock& clock_;
    std::uint32_t start_;
    std::string text_;
    DigestMask sentMask_;
    DigestMask receivedMask_;
    Run pendingSent_;
};

} // namespace skarvion
