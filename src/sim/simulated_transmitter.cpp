/*
 * Plays the transmitter's CPU block byte by byte. receive feeds each byte to onByte, which either
 * adds it to a configuration frame being received or appends it to a short tail of command bytes
 * for onCommand to match. Each recognised command yields Answer records (bytes, delay, what
 * follows) through answer or hangUpNow, and each event leaves a line in log_ for takeLog. A frame
 * is stored by a later commit only if it arrived whole and carries the work code's digest. The
 * TransmitterOptions flags turn single steps into faulty variants.
 */
#include "sim/simulated_transmitter.h"

#include "link/cpu_block_protocol.h"
#include "link/device_operations.h"
#include "link/protocol_codec.h"
#include "model/device_image.h"
#include "model/model_operations.h"

#include <algorithm>
#include <cstdio>

namespace skarvion::sim {

namespace {

constexpr std::string_view Ok = "OK\r\n";
constexpr std::string_view Refused = "ERROR\r\n";
constexpr std::size_t KeptCommandBytes = 16;

// How long the CPU block takes before it answers.
constexpr int ProbeDelayMs = 20;
constexpr int DataDelayMs = 20;
constexpr int FrameCheckDelayMs = 100;
constexpr int CommitDelayMs = 300; // writing the configuration memory

// A late answer is due this long before the program stops listening, so that
// a busy computer still takes it: at most LateMarginMs, less for short windows.
constexpr std::uint32_t LateMarginMs = 200;

// Milliseconds the line takes for `count` bytes at 9600 baud, 10 bits each.
std::uint32_t lineTimeMs(std::size_t count) {
    // Rounded up: "OK\r\n" is 4 bytes, and 40000 / 9600 = 4.17, so it takes 5 ms.
    return static_cast<std::uint32_t>((count * 10 * 1000 + 9599) / 9600);
}

// The byte of the payload that stands for input 1's reaction time.
constexpr std::size_t ChangedSettingOffset = 1;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Two upper-case hex digits per byte, e.g. 0x0A gives "0A"; the 4-byte buffer holds both digits
// and the terminating zero.
std::string hex(std::string_view bytes) {
    std::string out;
    char two[4];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02X", c);
        out += two;
    }
    return out;
}

} // namespace

SimulatedTransmitter::SimulatedTransmitter(TransmitterOptions options, std::string storedData)
    : options_(std::move(options)), stored_(std::move(storedData)) {}

std::string SimulatedTransmitter::FactoryData() {
    return BuildPayload(EncodeImage(StartupModel())) + std::string(Wire::Trailer);
}

std::vector<std::string> SimulatedTransmitter::takeLog() {
    std::vector<std::string> lines;
    lines.swap(log_);
    return lines;
}

void SimulatedTransmitter::answer(std::vector<Answer>& answers, std::string bytes, int delayMs,
                                  std::uint32_t windowMs, Answer::Then then) {
    // A silent device pushes nothing, not even a Vanish, so the program gets no answer at all.
    if (options_.silent) return;
    if (options_.late) {
        // needed is the bytes' line time plus a margin of a third of the window, capped at
        // LateMarginMs. For a 1000 ms window and "OK\r\n": needed = 5 + min(200, 333) = 205, so a
        // 20 ms delay grows to 795 ms. A window no longer than needed leaves the given delay
        // unchanged.
        const std::uint32_t needed =
            lineTimeMs(bytes.size()) + std::min(LateMarginMs, windowMs / 3);
        delayMs = std::max(delayMs, static_cast<int>(windowMs > needed ? windowMs - needed : 0));
    }
    answers.push_back({std::move(bytes), delayMs, then});
}

void SimulatedTransmitter::hangUpNow(std::vector<Answer>& answers, std::string lastBytes,
                                     int delayMs) {
    log_.push_back("hanging up");
    lineDropped();
    answers.push_back({std::move(lastBytes), delayMs, Answer::Then::Vanish});
}

std::vector<Answer> SimulatedTransmitter::receive(std::string_view bytes) {
    std::vector<Answer> answers;
    // Bytes after a Vanish answer are never processed, and the rest of this chunk is lost.
    for (char byte : bytes) {
        onByte(byte, answers);
        // A device that goes away takes nothing more.
        if (!answers.empty() && answers.back().then == Answer::Then::Vanish) break;
    }
    return answers;
}

void SimulatedTransmitter::lineDropped() {
    pending_.clear();
    // A frame that is already complete survives a dropped line, so an echo or commit after
    // reconnecting still sees it.
    if (frameRemaining_ > 0) {
        frame_.clear();
        frameRemaining_ = 0;
        frameValid_ = false;
    }
}

void SimulatedTransmitter::onByte(char byte, std::vector<Answer>& answers) {
    // While a frame is arriving, its bytes bypass command matching, so data that looks like a
    // command is not taken as one.
    if (frameRemaining_ > 0) {
        frame_ += byte;
        if (--frameRemaining_ == 0) onFrameComplete(answers);
        // With hangUp the device goes once half of the block and end marker, rounded down, is
        // still to come; lineDropped inside hangUpNow then discards the partial frame.
        if (options_.hangUp && frameRemaining_ == (DataBlockSize + Wire::EndMarker.size()) / 2)
            hangUpNow(answers, {}, 0);
        return;
    }
    pending_ += byte;
    if (onCommand(answers)) {
        pending_.clear();
    } else if (pending_.size() > KeptCommandBytes) {
        pending_.erase(0, pending_.size() - KeptCommandBytes);
    }
}

// Recognises a command at the end of the bytes received so far.
bool SimulatedTransmitter::onCommand(std::vector<Answer>& answers) {
    const std::string_view p = pending_;
    // Six bytes in all: the three-byte prefix, two account bytes and a carriage return. The
    // account is the two bytes just before the '\r'.
    if (p.size() >= 6 && p.substr(p.size() - 6, 3) == Wire::ObjPrefix && p.back() == '\r') {
        account_ = std::string(p.substr(p.size() - 3, 2));
        log_.push_back("account bytes " + hex(account_));
        answer(answers, std::string(Ok), ProbeDelayMs, ListenWindow::Probe);
    } else if (endsWith(p, Wire::AtProbe) || endsWith(p, Wire::DumpProbe)) {
        log_.push_back(endsWith(p, Wire::AtProbe) ? "probe AT" : "probe DUMP005");
        answer(answers, std::string(Ok), ProbeDelayMs, ListenWindow::Probe);
    } else if (endsWith(p, Wire::ReadCommand) && options_.flood) {
        log_.push_back("read: flooding the line");
        answer(answers, {}, DataDelayMs, ListenWindow::ReadData, Answer::Then::Flood);
    } else if (endsWith(p, Wire::ReadCommand)) {
        log_.push_back("read: sending " + std::to_string(stored_.size()) + " bytes");
        std::string data = stored_ + std::string(Wire::EndMarker);
        if (options_.hangUp)
            hangUpNow(answers, data.substr(0, data.size() / 2), DataDelayMs);
        else
            answer(answers, std::move(data), DataDelayMs, ListenWindow::ReadData);
    } else if (endsWith(p, Wire::DumpCommand)) {
        onDumpHeader(answers);
    } else if (endsWith(p, Wire::FrameStart)) {
        // The frame keeps its FrameStart prefix. The block and end marker are the next
        // DataBlockSize + EndMarker.size() bytes, and the frame stays invalid until all of them
        // have arrived.
        frame_ = std::string(Wire::FrameStart);
        frameRemaining_ = DataBlockSize + Wire::EndMarker.size();
        frameValid_ = false;
    } else if (endsWith(p, Wire::EchoCommand)) {
        std::string echo = frame_;
        // Flips the lowest bit of the middle byte, e.g. byte 5 of a 10-byte echo.
        if (options_.corruptEcho && !echo.empty()) echo[echo.size() / 2] ^= 0x01;
        log_.push_back("echo of " + std::to_string(echo.size()) + " bytes" +
                       (options_.corruptEcho ? " (corrupted)" : ""));
        answer(answers, std::move(echo), DataDelayMs, ListenWindow::Echo);
    } else if (endsWith(p, Wire::CommitCommand)) {
        onCommit(answers);
    } else {
        return false;
    }
    return true;
}

void SimulatedTransmitter::onDumpHeader(std::vector<Answer>& answers) {
    const std::string header = options_.dumpHeader + options_.identification;
    switch (options_.vanish) {
    case Vanish::Never:
        log_.push_back("dump header " + options_.dumpHeader);
        answer(answers, header, ProbeDelayMs, ListenWindow::DumpHeader);
        return;
    case Vanish::BeforeDumpHeader:
        log_.push_back("dump header asked: going away");
        answer(answers, {}, 0, ListenWindow::DumpHeader, Answer::Then::Vanish);
        return;
    case Vanish::InDumpHeader:
        log_.push_back("dump header: going away halfway through");
        answer(answers, header.substr(0, header.size() / 2), ProbeDelayMs, ListenWindow::DumpHeader,
               Answer::Then::Vanish);
        return;
    }
}

void SimulatedTransmitter::onFrameComplete(std::vector<Answer>& answers) {
    // A frame without its end marker gets no answer at all, and a later commit refuses it.
    frameValid_ = endsWith(frame_, Wire::EndMarker);
    log_.push_back("frame of " + std::to_string(frame_.size()) + " bytes" +
                   (frameValid_ ? "" : " without its end marker"));
    if (frameValid_) answer(answers, std::string(Ok), FrameCheckDelayMs, ListenWindow::FrameCheck);
}

void SimulatedTransmitter::onCommit(std::vector<Answer>& answers) {
    // The block starts after the FrameStart prefix. An invalid frame gives an empty block, which
    // the digest check below also rejects.
    const std::string_view block =
        frameValid_ ? std::string_view(frame_).substr(Wire::FrameStart.size(), DataBlockSize)
                    : std::string_view{};
    const CodeDigestBytes expected = CodeDigest(options_.workCode);
    const bool authorised =
        frameValid_ &&
        block.substr(0, CodeDigestSize) ==
            std::string_view(reinterpret_cast<const char*>(expected.data()), expected.size());
    if (!authorised) {
        log_.push_back(frameValid_ ? "commit refused: the code digest is not the work code's"
                                   : "commit refused: no frame");
        answer(answers, std::string(Refused), CommitDelayMs, ListenWindow::CommitCheck);
        return;
    }
    stored_ = std::string(block.substr(CodeDigestSize));
    if (options_.storeOther) ++stored_[ChangedSettingOffset];
    // Because the frame is cleared, a second commit without a new frame is refused with "no
    // frame".
    frame_.clear();
    frameValid_ = false;
    ++commits_;
    log_.push_back("committed " + std::to_string(stored_.size()) + " bytes" +
                   (options_.storeOther ? " (stored with one setting changed)" : ""));
    answer(answers, std::string(Ok), CommitDelayMs, ListenWindow::CommitCheck);
}

} // namespace skarvion::sim
