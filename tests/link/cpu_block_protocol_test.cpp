/*
 * Tests CpuBlockProtocol against a FakeLine that plays a scripted device on a simulated clock, so
 * every check can pin exact send times, elapsed milliseconds, shown messages, step keys and
 * progress values. The same FakeLine is passed for both of the protocol's first two constructor
 * parameters, and its environment collects what the user would see. Whole operations run through
 * RunTransfer via the runRead and runWrite helpers, while single steps call probe, readOperation
 * or writeOperation directly. Table-driven tests cover probe answers, the timed read and write
 * exchanges, each failure and each stop before the end, and the forward-only overall bar.
 */
#include "link/cpu_block_protocol.h"

#include "fake_line.h"
#include "link/protocol_codec.h"
#include "link/transfer_session.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Fixed write payload of PayloadSize bytes built from the index: i = 0 gives '\0', 1 gives 'b', 2
// gives 'c', 3 gives '\0', 4 gives 'e', so every third byte is zero and letters cycle through the
// alphabet.
const std::string Payload = [] {
    std::string p(PayloadSize, '\0');
    // Zero bytes and letters; no marker characters, so send times are easy to pick out.
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = i % 3 == 0 ? '\0' : static_cast<char>('a' + i % 26);
    return p;
}();

// Builds a fresh protocol on the line and runs a read through RunTransfer; the three empty fields
// are the write inputs that runWrite fills, which a read leaves unused.
TransferResult runRead(FakeLine& line) {
    CpuBlockProtocol protocol(line, line, line.environment());
    return RunTransfer(protocol, {TransferMode::Read, {}, {}, {}}, line.environment());
}

// Runs a complete write with the shared Payload; the "8461" argument is the same one the frame
// checks pass to DataBlock, so both sides build the same frame.
TransferResult runWrite(FakeLine& line) {
    CpuBlockProtocol protocol(line, line, line.environment());
    return RunTransfer(protocol, {TransferMode::Write, Payload, "8461", "12*#60200000"},
                       line.environment());
}

// Arithmetic sequence of send times; for example (550, 10, 5) gives 550, 560, 570, 580, 590, the
// spacing of a five-byte command sent one byte per 10 ms.
std::vector<std::uint32_t> expectedTimes(std::uint32_t first, std::uint32_t step, int count) {
    std::vector<std::uint32_t> times;
    for (int i = 0; i < count; ++i)
        times.push_back(first + step * static_cast<std::uint32_t>(i));
    return times;
}

// True when every step bar value lies in 0..Range inclusive; an empty stepProgress also passes,
// because all_of over an empty range is true.
bool barsInRange(const FakeLine& line) {
    return std::all_of(line.stepProgress.begin(), line.stepProgress.end(),
                       [](int p) { return p >= 0 && p <= CpuBlockProtocol::Range; });
}

} // namespace

// The rows fix how an answer maps to a result: "OK" found anywhere, in any case, is Ok; "NO" and
// "ERROR" are OtherReply; a single "K" counts as NoReply, just as a device that says nothing does.
TEST(Probe, ResultFromTheAnswer) {
    // One row per answer; silent makes the scripted device send nothing at all, which the
    // empty-answer row needs.
    const struct {
        const char* answer;
        bool silent;
        ProbeResult result;
    } cases[] = {
        {"OK\r\n", false, ProbeResult::Ok},
        {"ok", false, ProbeResult::Ok},
        {"XOK", false, ProbeResult::Ok},
        {"NO", false, ProbeResult::OtherReply},
        {"ERROR\r\n", false, ProbeResult::OtherReply},
        {"K", false, ProbeResult::NoReply},
        {"", true, ProbeResult::NoReply},
    };
    for (const auto& c : cases) {
        DeviceScript script;
        script.atReply = c.answer;
        script.silent = c.silent;
        FakeLine line(script);
        CpuBlockProtocol protocol(line, line, line.environment());
        // Streaming the answer names the failing row when a case breaks.
        EXPECT_EQ(protocol.probe("AT\r"), c.result) << c.answer;
        // Every probe takes 550 ms, whatever the answer, so it listens for a fixed time instead of
        // returning at the first OK.
        EXPECT_EQ(line.elapsedMs(), 550u);
        EXPECT_EQ(line.GetReceived(), "") << "a probe leaves the buffer empty";
        // Each probe reports exactly one step.
        EXPECT_EQ(line.stepKeys, std::vector<std::string>{"F2_TEST_CONNECT"});
    }
}

// The reply is due at 600 ms, after the 550 ms listening time; running 100 ms more of events
// delivers it, so an empty buffer shows that capture was switched off, not that the reply has yet
// to arrive.
TEST(Probe, AnswerAfterTheListeningTimeIsNotCaptured) {
    DeviceScript script;
    script.replyDelayMs = 600;
    FakeLine line(script);
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.probe("AT\r"), ProbeResult::NoReply);
    line.runEvents(100);
    EXPECT_EQ(line.GetReceived(), "") << "capture is off after a probe";
}

// The full read timeline: AT at 0, five '#' from 550 at 10 ms steps right after the probe window,
// then five '%' from 3600, ending at 3750.
TEST(ReadOperation, TimedExchangeAndResults) {
    FakeLine line;
    CpuBlockProtocol protocol(line, line, line.environment());
    const TransferOutcome outcome =
        RunTransfer(protocol, {TransferMode::Read, {}, {}, {}}, line.environment()).outcome;

    EXPECT_EQ(outcome, TransferOutcome::Success);
    // Sent text is checked as a whole, so any extra or missing byte fails here before the timing
    // checks.
    EXPECT_EQ(line.sentText(), "AT\r#####%%%%%");
    EXPECT_EQ(line.sendTimes('A'), std::vector<std::uint32_t>{0});
    EXPECT_EQ(line.sendTimes('#'), expectedTimes(550, 10, 5));
    // 3600 is also where the read failures for a missing or lone end marker stop in the outcome
    // table.
    EXPECT_EQ(line.sendTimes('%'), expectedTimes(3600, 10, 5));
    EXPECT_EQ(line.elapsedMs(), 3750u);

    // The data excludes the end marker, and dumpText keeps the leading space after the header that
    // firmwareVersion drops.
    EXPECT_EQ(protocol.dataText(), "stored configuration");
    EXPECT_EQ(protocol.dumpText(), " SK2050 v5.10");
    EXPECT_EQ(protocol.firmwareVersion(), "SK2050 v5.10");
    // The message carries its key and its built-in cp1251 text, and nothing else is shown on
    // success.
    EXPECT_EQ(line.messages, (std::vector<ShownMessage>{{MessageKind::Plain, "F2_READ_OK",
                                                         cp1251("Чтение - завершено")}}));
    // One step key per phase, in the order the read goes through them.
    EXPECT_EQ(line.stepKeys, (std::vector<std::string>{"F2_PR_DATA_READ", "F2_TEST_CONNECT",
                                                       "F2_L_READ_DATA", "F2_DATA_CHECK"}));
    EXPECT_TRUE(barsInRange(line));
    // Full means 1000 on the step bar.
    EXPECT_NE(std::find(line.stepProgress.begin(), line.stepProgress.end(), 1000),
              line.stepProgress.end())
        << "the read bar is full from 2000 ms on";
    // A read leaves the step bar at 0, while a write (see the frame test) leaves it at 1000.
    EXPECT_EQ(line.stepProgress.back(), 0);
}

// The explicit length 9 keeps the bytes after the '\0'; the five '@' in the middle are kept as
// data, so only the last marker ends the data.
TEST(ReadOperation, DataMayHoldZeroBytesAndOnlyTheLastMarkerEndsIt) {
    DeviceScript script;
    script.storedData = std::string("a\0b@@@@@c", 9);
    FakeLine line(script);
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.readOperation().outcome, TransferOutcome::Success);
    EXPECT_EQ(protocol.dataText(), script.storedData);
}

// One byte of data is enough; the outcome table shows that an empty store, with only the marker,
// fails.
TEST(ReadOperation, OneByteBeforeTheMarkerIsData) {
    DeviceScript script;
    script.storedData = "x";
    FakeLine line(script);
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.readOperation().outcome, TransferOutcome::Success);
    EXPECT_EQ(protocol.dataText(), "x");
}

// goneInDumpAnswerAt cuts the dump answer after 12 bytes, too few to hold a version, so the read
// fails and firmwareVersion stays empty (nullopt).
TEST(ReadOperation, AHeaderCutShortIsNoFirmwareVersion) {
    DeviceScript script;
    script.goneInDumpAnswerAt = 12;
    FakeLine line(script);
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.readOperation().outcome, TransferOutcome::Failure);
    EXPECT_EQ(protocol.firmwareVersion(), std::nullopt);
}

// The header "DUMP004" is not the one expected, so the read fails and dumpText stays empty, yet
// the text after the header still becomes the firmware version.
TEST(ReadOperation, WrongDumpHeaderStillTakesTheFirmwareVersion) {
    DeviceScript script;
    script.dumpAnswer = "DUMP004 SK2040 v1.00";
    FakeLine line(script);
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.readOperation().outcome, TransferOutcome::Failure);
    EXPECT_EQ(protocol.firmwareVersion(), "SK2040 v1.00");
    EXPECT_EQ(protocol.dumpText(), "");
}

// The full write timeline and byte order: three probes (DUMP005, OBJ line, AT), five '%', the
// frame, five '*' and five '$'.
TEST(WriteOperation, TimedExchangeAndFrame) {
    FakeLine line;
    const TransferOutcome outcome = runWrite(line).outcome;

    EXPECT_EQ(outcome, TransferOutcome::Success);
    // The expected frame is rebuilt with the same DataBlock and ConfigurationFrame calls, so this
    // compares the sent bytes with what the codec produces.
    const std::string frame = ConfigurationFrame(DataBlock("8461", Payload));
    EXPECT_EQ(line.lastFrame, frame);
    EXPECT_EQ(line.sentText(), std::string("DUMP005\r") + "OBJ\x12\xEF\r" + "AT\r" + "%%%%%" +
                                   frame + "*****" + "$$$$$");
    // Probes at 0, 550 and 1100; "%%%%%" at once, the frame 200 ms later; the
    // device's OK ends the first 1 s wait after the 600 ms pause; the echo
    // request at once, the commit 1400 ms later; the device's OK is seen at the
    // end of the first 1 s completion period.
    EXPECT_EQ(line.sendTimes('D').front(), 0u);
    // The OBJ probe goes out one 550 ms probe window after DUMP005.
    EXPECT_EQ(line.sendTimes('O').front(), 550u);
    EXPECT_EQ(line.sendTimes('A').back(), 1100u);
    // All five '%' leave at 1650 with no 10 ms spacing, unlike the read's '#' and '%'.
    EXPECT_EQ(line.sendTimes('%'), std::vector<std::uint32_t>(5, 1650));
    EXPECT_EQ(line.sendTimes('+').front(), 1850u);
    // The echo request, five '*' all at 3450, follows the frame by the 1600 ms the device needs to
    // answer OK.
    EXPECT_EQ(line.sendTimes('*'), std::vector<std::uint32_t>(5, 3450));
    std::vector<std::uint32_t> commitTimes; // the code digest may hold a "$" too
    // The last five sent bytes are the commit, so this picks them by position rather than by
    // character.
    for (auto it = line.sent.end() - 5; it != line.sent.end(); ++it)
        commitTimes.push_back(it->atMs);
    // The commit bytes go out 10 ms apart: 4850, 4860, 4870, 4880 and 4890.
    EXPECT_EQ(commitTimes, expectedTimes(4850, 10, 5));
    // 5900 is the commit start at 4850 plus the 1 s completion period that sees the OK, as the
    // existing comment above traces.
    EXPECT_EQ(line.elapsedMs(), 5900u);
    // Exactly one commit reached the device.
    EXPECT_EQ(line.commits, 1);

    EXPECT_EQ(line.messages, (std::vector<ShownMessage>{{MessageKind::Plain, "F2_WRITE_OK",
                                                         cp1251("Запись - завершено")}}));
    // Three F2_TEST_CONNECT steps, one for each probe.
    EXPECT_EQ(line.stepKeys,
              (std::vector<std::string>{"F2_PREP_DATA_WRITE", "F2_TEST_CONNECT", "F2_TEST_CONNECT",
                                        "F2_TEST_CONNECT", "F2_L_WRITE_DATA", "F2_DATA_CHECK"}));
    EXPECT_TRUE(barsInRange(line));
    // A write ends with a full step bar, unlike a read.
    EXPECT_EQ(line.stepProgress.back(), 1000);
}

// Calls writeOperation directly: afterwards dataText holds the DataBlock that was sent, and
// dumpText holds the text from the DUMP005 probe answer.
TEST(WriteOperation, KeepsTheDataBlockAndDumpText) {
    FakeLine line;
    CpuBlockProtocol protocol(line, line, line.environment());
    EXPECT_EQ(protocol.writeOperation(Payload, "8461", "1111").outcome, TransferOutcome::Success);
    EXPECT_EQ(protocol.dataText(), DataBlock("8461", Payload));
    EXPECT_EQ(protocol.dumpText(), " SK2050 v5.10");
    // substr(8, 6) skips "DUMP005\r" (8 bytes) to reach the OBJ line, whose bytes depend on the
    // last writeOperation argument.
    EXPECT_EQ(line.sentText().substr(8, 6), std::string("OBJ\x11\x11\r", 6));
}

// Every way an operation can end: the step that failed, what the user is told
// and how long it takes.
TEST(TransferOperations, OutcomesMessagesAndDurations) {
    using Kind = MessageKind;
    // One row per ending, with the duration checked exactly in simulated milliseconds.
    struct Case {
        const char* name;
        TransferMode mode;
        std::function<void(FakeLine&)> setUp;
        TransferOutcome outcome;
        const char* failedStep; // its key; empty unless the operation failed
        std::vector<std::pair<Kind, std::string>> messages;
        std::uint32_t durationMs;
        int commits;
    };
    // Read failures stop at 550 after the probe, at 3600 when data is bad, at 3650 when the line
    // is lost in the header and at 3750 when the header is wrong or missing. Write failures stop
    // at 1650 after three silent probes, at 1850 on a bad dump answer and at 4850 on a bad echo,
    // before any commit. A missing OK after the commit fails after 20 s more, while a missing OK
    // after the frame only waits 19 s longer and still succeeds.
    const std::vector<Case> cases = {
        {"read: no answer to AT",
         TransferMode::Read,
         [](FakeLine& l) { l.script.silent = true; },
         TransferOutcome::Failure,
         "F2_DEVICE_N_LINK",
         {{Kind::Information, "F2_DEVICE_N_LINK"}, {Kind::Plain, "F2_ERR_READ"}},
         550,
         0},
        {"read: AT answered without OK",
         TransferMode::Read,
         [](FakeLine& l) { l.script.atReply = "ERROR\r\n"; },
         TransferOutcome::Failure,
         "F2_DEVICE_SET_ERR",
         {{Kind::Error, "F2_DEVICE_SET_ERR"}, {Kind::Plain, "F2_ERR_READ"}},
         550,
         0},
        {"read: no end marker",
         TransferMode::Read,
         [](FakeLine& l) { l.script.endMarker = false; },
         TransferOutcome::Failure,
         "F2_ERR_READ",
         {{Kind::Information, "F2_ERR_READ"}, {Kind::Plain, "F2_ERR_READ"}},
         3600,
         0},
        {"read: only the end marker",
         TransferMode::Read,
         [](FakeLine& l) { l.script.storedData.clear(); },
         TransferOutcome::Failure,
         "F2_ERR_READ",
         {{Kind::Information, "F2_ERR_READ"}, {Kind::Plain, "F2_ERR_READ"}},
         3600,
         0},
        {"read: wrong dump header",
         TransferMode::Read,
         [](FakeLine& l) { l.script.dumpAnswer = "DUMP004 x"; },
         TransferOutcome::Failure,
         "F2_DAMP_VER_ERR",
         {{Kind::Information, "F2_DAMP_VER_ERR"}, {Kind::Plain, "F2_ERR_READ"}},
         3750,
         0},
        {"read: the line is lost before the dump header (told at once)",
         TransferMode::Read,
         [](FakeLine& l) { l.script.goneInDumpAnswerAt = 0; },
         TransferOutcome::Failure,
         "F2_DEVICE_LOST",
         {{Kind::Error, "F2_DEVICE_LOST"}, {Kind::Plain, "F2_ERR_READ"}},
         3650,
         0},
        {"read: no answer to the dump header",
         TransferMode::Read,
         [](FakeLine& l) { l.script.dumpAnswer.clear(); },
         TransferOutcome::Failure,
         "F2_DEVICE_GONE",
         {{Kind::Information, "F2_DEVICE_GONE"}, {Kind::Plain, "F2_ERR_READ"}},
         3750,
         0},
        {"read: the line is lost halfway through the dump header",
         TransferMode::Read,
         [](FakeLine& l) { l.script.goneInDumpAnswerAt = 10; },
         TransferOutcome::Failure,
         "F2_DEVICE_LOST",
         {{Kind::Error, "F2_DEVICE_LOST"}, {Kind::Plain, "F2_ERR_READ"}},
         3650,
         0},
        {"read: the device floods the line",
         TransferMode::Read,
         [](FakeLine& l) { l.script.floodBytes = 1000 * 1000; },
         TransferOutcome::Failure,
         "F2_DEVICE_FLOOD",
         {{Kind::Information, "F2_DEVICE_FLOOD"}, {Kind::Plain, "F2_ERR_READ"}},
         3600,
         0},
        {"read: the most a capture keeps is data",
         TransferMode::Read,
         [](FakeLine& l) { l.script.storedData = std::string(CaptureLimit - 5, 'd'); },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_READ_OK"}},
         3750,
         0},
        {"write: declined",
         TransferMode::Write,
         [](FakeLine& l) { l.confirmAnswer = false; },
         TransferOutcome::Cancelled,
         "",
         {},
         0,
         0},
        {"write: no answer to AT",
         TransferMode::Write,
         [](FakeLine& l) { l.script.silent = true; },
         TransferOutcome::Failure,
         "F2_DEVICE_N_LINK",
         {{Kind::Information, "F2_DEVICE_N_LINK"}, {Kind::Plain, "F2_WRITE_ERR"}},
         1650,
         0},
        {"write: AT answered without OK goes on",
         TransferMode::Write,
         [](FakeLine& l) { l.script.atReply = "ERROR\r\n"; },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_WRITE_OK"}},
         5900,
         1},
        {"write: wrong dump header",
         TransferMode::Write,
         [](FakeLine& l) { l.script.dumpAnswer = "DUMP004 x"; },
         TransferOutcome::Failure,
         "F2_DAMP_VER_ERR",
         {{Kind::Error, "F2_DAMP_VER_ERR"}, {Kind::Plain, "F2_WRITE_ERR"}},
         1850,
         0},
        {"write: no answer to the dump header",
         TransferMode::Write,
         [](FakeLine& l) { l.script.dumpAnswer.clear(); },
         TransferOutcome::Failure,
         "F2_DEVICE_GONE",
         {{Kind::Error, "F2_DEVICE_GONE"}, {Kind::Plain, "F2_WRITE_ERR"}},
         1850,
         0},
        {"write: echo differs",
         TransferMode::Write,
         [](FakeLine& l) { l.script.echo = DeviceScript::Echo::Corrupted; },
         TransferOutcome::Failure,
         "F2_WRITE_ERR",
         {{Kind::Error, "F2_WRITE_ERR"}, {Kind::Plain, "F2_WRITE_ERR"}},
         4850,
         0},
        {"write: one byte before the echo",
         TransferMode::Write,
         [](FakeLine& l) { l.script.echo = DeviceScript::Echo::ExtraByteFirst; },
         TransferOutcome::Failure,
         "F2_WRITE_ERR",
         {{Kind::Error, "F2_WRITE_ERR"}, {Kind::Plain, "F2_WRITE_ERR"}},
         4850,
         0},
        {"write: no OK after the commit",
         TransferMode::Write,
         [](FakeLine& l) { l.script.okAfterCommit = false; },
         TransferOutcome::Failure,
         "F2_DATA_CHECK",
         {{Kind::Plain, "F2_WRITE_ERR"}},
         4900 + 20000,
         1},
        {"write: no OK after the frame waits 20 s",
         TransferMode::Write,
         [](FakeLine& l) { l.script.okAfterFrame = false; },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_WRITE_OK"}},
         5900 + 19000,
         1},
        {"write: an OK in the dump answer ends the frame wait",
         TransferMode::Write,
         [](FakeLine& l) {
             // Without an OK after the frame, the "OK" inside the dump answer ends the frame wait,
             // so the duration stays at the normal 5900 ms.
             l.script.okAfterFrame = false;
             l.script.dumpAnswer = "DUMP005 OK 2050";
         },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_WRITE_OK"}},
         5900,
         1},
        {"write: OK while the commit is still being sent",
         TransferMode::Write,
         [](FakeLine& l) { l.script.commitReplyDelayMs = 1; },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_WRITE_OK"}},
         5900,
         1},
    };
    // A fresh FakeLine for each row keeps one row's setUp from leaking into the next.
    for (const Case& c : cases) {
        FakeLine line;
        c.setUp(line);
        const TransferResult result = c.mode == TransferMode::Read ? runRead(line) : runWrite(line);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // Successful and cancelled rows expect an empty step key.
        EXPECT_EQ(result.failedStep.key, c.failedStep) << c.name;
        std::vector<std::pair<MessageKind, std::string>> shown;
        for (const ShownMessage& m : line.messages)
            shown.emplace_back(m.kind, m.key);
        // Only kind and key are compared here; the texts are checked in the next test.
        EXPECT_EQ(shown, c.messages) << c.name;
        EXPECT_EQ(line.elapsedMs(), c.durationMs) << c.name;
        EXPECT_EQ(line.commits, c.commits) << c.name;
        EXPECT_TRUE(barsInRange(line)) << c.name;
        // A declined confirmation sends nothing, not even the probes, and takes no time.
        if (c.outcome == TransferOutcome::Cancelled) {
            EXPECT_TRUE(line.sent.empty()) << c.name;
        }
    }
}

// Both messages carry their built-in cp1251 texts, compared byte for byte, including the error
// text's trailing space.
TEST(TransferOperations, MessagesCarryTheirBuiltInTexts) {
    FakeLine line;
    line.script.silent = true;
    EXPECT_EQ(runRead(line).outcome, TransferOutcome::Failure);
    ASSERT_EQ(line.messages.size(), 2u);
    EXPECT_EQ(line.messages[0].text, cp1251("Устройство не отвечает"));
    EXPECT_EQ(line.messages[1].text, cp1251("Чтение - ошибка "));
}

// An operation that stops before its end: the user cancels, the line goes
// away, or the device refuses the commit. Each stops at once (within one pass
// of a wait), tells what happened, and never changes the device unless the
// commit was sent.
TEST(TransferOperations, StopsBeforeTheEnd) {
    // Same shape as the outcome table, except that the duration is an upper bound.
    struct Case {
        const char* name;
        TransferMode mode;
        std::function<void(FakeLine&)> setUp;
        TransferOutcome outcome;
        const char* failedStep;
        std::vector<std::pair<MessageKind, std::string>> messages;
        std::uint32_t stopsByMs; // the operation has ended by then
        int commits;
    };
    using Kind = MessageKind;
    // Each stop must come within one PassMs of its trigger. A cancel at 4860 falls after the first
    // '$' at 4850 and is ignored, so that write runs to 5900. A refused commit must end by 4900 +
    // 300 ms plus two passes.
    const std::vector<Case> cases = {
        {"read cancelled while the device is probed",
         TransferMode::Read,
         [](FakeLine& l) { l.cancelAtMs = 300; },
         TransferOutcome::Cancelled,
         "",
         {},
         300 + CpuBlockProtocol::PassMs,
         0},
        {"read cancelled while the data arrives",
         TransferMode::Read,
         [](FakeLine& l) { l.cancelAtMs = 2000; },
         TransferOutcome::Cancelled,
         "",
         {},
         2000 + CpuBlockProtocol::PassMs,
         0},
        {"write cancelled during the probes",
         TransferMode::Write,
         [](FakeLine& l) { l.cancelAtMs = 700; },
         TransferOutcome::Cancelled,
         "",
         {},
         700 + CpuBlockProtocol::PassMs,
         0},
        {"write cancelled while the echo is awaited",
         TransferMode::Write,
         [](FakeLine& l) { l.cancelAtMs = 4000; },
         TransferOutcome::Cancelled,
         "",
         {},
         4000 + CpuBlockProtocol::PassMs,
         0},
        {"write cancelled once the commit is sent runs to its end",
         TransferMode::Write,
         [](FakeLine& l) { l.cancelAtMs = 4860; },
         TransferOutcome::Success,
         "",
         {{Kind::Plain, "F2_WRITE_OK"}},
         5900,
         1},
        {"read: the line goes away during the data",
         TransferMode::Read,
         [](FakeLine& l) { l.lineLostAtMs = 1500; },
         TransferOutcome::Failure,
         "F2_DEVICE_LOST",
         {{Kind::Error, "F2_DEVICE_LOST"}, {Kind::Plain, "F2_ERR_READ"}},
         1500 + CpuBlockProtocol::PassMs,
         0},
        {"write: the line goes away during the probes",
         TransferMode::Write,
         [](FakeLine& l) { l.lineLostAtMs = 600; },
         TransferOutcome::Failure,
         "F2_DEVICE_LOST",
         {{Kind::Error, "F2_DEVICE_LOST"}, {Kind::Plain, "F2_WRITE_ERR"}},
         600 + CpuBlockProtocol::PassMs,
         0},
        {"write: the line goes away while the commit is confirmed",
         TransferMode::Write,
         [](FakeLine& l) {
             l.script.okAfterCommit = false;
             l.lineLostAtMs = 6000;
         },
         TransferOutcome::Failure,
         "F2_DEVICE_LOST",
         {{Kind::Error, "F2_DEVICE_LOST"}, {Kind::Plain, "F2_WRITE_ERR"}},
         6000 + CpuBlockProtocol::PassMs,
         1},
        {"write: the device refuses the commit",
         TransferMode::Write,
         [](FakeLine& l) { l.script.commitAnswer = "ERROR\r\n"; },
         TransferOutcome::Failure,
         "F2_CODE_REFUSED",
         {{Kind::Error, "F2_CODE_REFUSED"}, {Kind::Plain, "F2_WRITE_ERR"}},
         4900 + 300 + 2 * CpuBlockProtocol::PassMs,
         1},
    };
    // SCOPED_TRACE labels every failure in the row, so no per-line message is needed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLine line;
        c.setUp(line);
        const TransferResult result = c.mode == TransferMode::Read ? runRead(line) : runWrite(line);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.failedStep.key, c.failedStep);
        std::vector<std::pair<MessageKind, std::string>> shown;
        for (const ShownMessage& m : line.messages)
            shown.emplace_back(m.kind, m.key);
        EXPECT_EQ(shown, c.messages);
        // An upper bound, because the exact stop depends on where the trigger falls within a pass.
        EXPECT_LE(line.elapsedMs(), c.stopsByMs);
        EXPECT_EQ(line.commits, c.commits);
        EXPECT_TRUE(barsInRange(line));
        // Operations that never commit must not have sent the five commit bytes.
        if (c.commits == 0) {
            EXPECT_EQ(line.sentText().find("$$$$$"), std::string::npos);
        }
    }
}

// A cancel that comes while a command is on its way waits for its last byte,
// so the device never sees half a command.
TEST(TransferOperations, CancelNeverCutsACommand) {
    // 565 falls while the five '#' are going out from 550 to 590; the whole command is sent and
    // then the read stops, so no '%' follows.
    FakeLine line;
    line.cancelAtMs = 565; // between the first and second "#" of the read command
    EXPECT_EQ(runRead(line).outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(line.sentText(), "AT\r#####");
}

// The overall bar shows the whole operation: it never runs back, moves on
// the way, and is full at the end.
TEST(TransferOperations, OverallBarRunsForward) {
    // For both modes the overall bar never decreases, starts at 0 and ends at 1000. More than 20
    // distinct values show that it moves in many steps instead of jumping.
    for (const TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        SCOPED_TRACE(mode == TransferMode::Read ? "read" : "write");
        FakeLine line;
        ASSERT_TRUE((mode == TransferMode::Read ? runRead(line) : runWrite(line)).succeeded());
        const std::vector<int>& overall = line.overallProgress;
        EXPECT_TRUE(std::is_sorted(overall.begin(), overall.end()));
        EXPECT_EQ(overall.front(), 0);
        EXPECT_EQ(overall.back(), 1000);
        EXPECT_GT(std::set<int>(overall.begin(), overall.end()).size(), 20u);
    }
}
