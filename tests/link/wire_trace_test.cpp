/*
 * Tests WireTrace, which writes a line-based log of a serial exchange: each line shows the
 * milliseconds since the first event, the kind of event and, for bytes, hex columns followed by
 * the printable text. A manual clock sets the times exactly, and helpers split the text into lines
 * and pull the hex bytes back out. The cases check the layout, wrapping long runs over several
 * lines, and that the 16 digest bytes after a frame's five pluses show as "**" however the bytes
 * arrive. The last case traces a whole verified write through a fake line.
 */
#include "link/wire_trace.h"

#include "fake_line.h"
#include "link/device_operations.h"
#include "link/protocol_codec.h"
#include "model/model_operations.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

struct ManualClock : MillisecondClock {
    // Starting 16 ticks below the wrap means the +21 step below carries the counter past zero to
    // 5, yet the trace must still show 21 ms.
    std::uint32_t now = 0xFFFFFFF0u; // crosses the wrap of the tick counter
    std::uint32_t tickCount() const override { return now; }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// The bytes a trace shows in its hex columns, "**" for a hidden one.
std::vector<std::string> shownBytes(const std::string& text) {
    std::vector<std::string> bytes;
    for (const std::string& line : lines(text)) {
        if (line.find("  sent  ") == std::string::npos &&
            line.find("  recv  ") == std::string::npos)
            continue;
        // In a line such as "      0 ms  sent  41", the first double blank at or after offset 9 is
        // at 10, and 10 + 8 = 18 is where the first hex byte starts; three characters are taken
        // per byte.
        std::istringstream hex(line.substr(line.find("  ", 9) + 8, WireTrace::BytesPerLine * 3));
        for (std::string byte; hex >> byte;)
            bytes.push_back(byte);
    }
    return bytes;
}

// Gives the two uppercase hex digits a trace uses for a byte, such as "0D" for a carriage return.
std::string hex(std::uint8_t byte) {
    char two[3];
    std::snprintf(two, sizeof two, "%02X", byte);
    return two;
}

} // namespace

TEST(WireTrace, OneEventPerLineWithItsTime) {
    ManualClock clock;
    WireTrace trace(clock);
    trace.step("probe AT<CR>");
    for (char c : std::string_view("AT\r"))
        trace.sent(static_cast<std::uint8_t>(c));
    trace.waiting(50);
    // Times are measured from the first event, so after the steps of 21, 10 and 10 ticks the lines
    // read 21, 31 and 41 ms.
    clock.now += 21;
    trace.received("OK\r\n");
    clock.now += 10;
    trace.sent('#');
    clock.now += 10;
    trace.sent('#');
    trace.note("done");
    // Bytes sent one at a time with no time between them share one line, while a byte sent after
    // the clock moved starts a new line.
    EXPECT_EQ(lines(trace.text()),
              (std::vector<std::string>{
                  "      0 ms  step  probe AT<CR>",
                  "      0 ms  sent  41 54 0D                                         AT.",
                  "      0 ms  wait  50 ms",
                  "     21 ms  recv  4F 4B 0D 0A                                      OK..",
                  "     31 ms  sent  23                                               #",
                  "     41 ms  sent  23                                               #",
                  "     41 ms  note  done",
              }));
}

TEST(WireTrace, LongRunsTakeSeveralLines) {
    ManualClock clock;
    WireTrace trace(clock);
    trace.received(std::string(40, 'x'));
    const auto all = lines(trace.text());
    // The 40 bytes go over three lines, and all 40 must still be shown.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(shownBytes(trace.text()), std::vector<std::string>(40, "78"));
}

// The 16 bytes after a frame's "+++++" are hidden however the bytes come.
TEST(WireTrace, HidesTheCodeDigestOfEveryFrame) {
    const std::string frame = ConfigurationFrame(DataBlock("8461", std::string(PayloadSize, 'p')));
    // The sixth plus is the first byte of the digest, not a further marker, so it must be hidden
    // along with the 15 bytes after it.
    const std::string digestFirst = "+++++" + std::string(1, '+') + std::string(15, 'd') + "tail";
    const struct {
        const char* name;
        std::function<void(WireTrace&)> feed;
        std::string bytes; // what went over the line
    } cases[] = {
        {"a frame sent byte by byte",
         [&](WireTrace& t) {
             for (char c : frame)
                 t.sent(static_cast<std::uint8_t>(c));
         },
         frame},
        {"its echo received in chunks that split the markers and the digest",
         [&](WireTrace& t) {
             // The cut at 3 falls inside the five pluses and the cuts at 9 and 14 fall inside the
             // digest, which covers bytes 5 to 20.
             const std::size_t cuts[] = {0, 3, 9, 14, 200, frame.size()};
             for (std::size_t i = 0; i + 1 < std::size(cuts); ++i)
                 t.received(std::string_view(frame).substr(cuts[i], cuts[i + 1] - cuts[i]));
         },
         frame},
        {"a digest that starts with a plus", [&](WireTrace& t) { t.received(digestFirst); },
         digestFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        WireTrace trace(clock);
        c.feed(trace);
        const std::vector<std::string> shown = shownBytes(trace.text());
        ASSERT_EQ(shown.size(), c.bytes.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Bytes 0 to 4 are the pluses and bytes 5 to 20 are the 16 hidden digest bytes; every
            // other byte is shown in hex.
            const bool digestByte = i >= 5 && i < 21;
            EXPECT_EQ(shown[i], digestByte ? "**" : hex(static_cast<std::uint8_t>(c.bytes[i])))
                << "byte " << i;
        }
    }
    ManualClock clock;
    WireTrace trace(clock);
    // Only a run of five pluses starts the hiding, so after four pluses the following 16 bytes
    // stay visible.
    trace.received("++++x0123456789abcdef");
    EXPECT_EQ(trace.text().find("**"), std::string::npos) << "four pluses start no frame";
}

// A verified write's trace holds the frame, its echo and the read-back, with
// the code digest hidden in both directions.
TEST(WireTrace, TracesAWholeVerifiedWrite) {
    FakeLine line;
    // The fake line serves as the trace's clock as well as the line the write goes over.
    WireTrace trace(line);
    line.environment().trace = &trace;
    ASSERT_TRUE(
        WriteDevice(FullyConfiguredModel(), WorkCode, line, line.environment()).succeeded());
    const std::string text = trace.text();
    EXPECT_EQ(lines(text).front(), "      0 ms  note  write and verify on ttyFAKE0");
    EXPECT_NE(text.find("step  send the configuration frame"), std::string::npos);
    EXPECT_NE(text.find("step  verify: read the configuration back"), std::string::npos);
    EXPECT_NE(text.find("note  done, read back and found as written"), std::string::npos);
    const std::vector<std::string> shown = shownBytes(text);
    // 32 hidden bytes are 16 for the frame sent and 16 for its echo.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "**"), 32) << "the frame and its echo";
    std::string digestHex;
    for (std::uint8_t byte : CodeDigest(WorkCode))
        digestHex += hex(byte) + ' ';
    // The hex of the digest's first six bytes, 18 characters, must appear nowhere in the trace.
    EXPECT_EQ(text.find(digestHex.substr(0, 3 * 6)), std::string::npos);
}
