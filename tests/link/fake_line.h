#pragma once

// A scripted transmitter on a fake line with a fake millisecond clock: the
// exchange runs in simulated time, and every byte sent and every reply has an
// exact time.

#include "link/link_interfaces.h"
#include "link/port_open_failure.h"
#include "link/receive_capture.h"
#include "link/wire_trace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skarvion::testing {

// What the scripted device does; every field has the well-behaved default.
struct DeviceScript {
    enum class Echo { Exact, Corrupted, ExtraByteFirst };

    bool silent = false;
    std::string atReply = "OK\r\n";
    std::string storedData = "stored configuration";
    bool endMarker = true;
    std::string dumpAnswer = "DUMP005 SK2050 v5.10";
    bool okAfterFrame = true;
    Echo echo = Echo::Exact;
    bool okAfterCommit = true;
    std::string commitAnswer = "OK\r\n";
    bool storeOther = false; // keeps the committed payload with byte 1 changed
    std::uint32_t replyDelayMs = 5;
    std::uint32_t commitReplyDelayMs = 300;
    // The device goes away after this many bytes of its dump-header answer.
    std::optional<std::size_t> goneInDumpAnswerAt;
    // The device answers a read with this many bytes without an end marker.
    std::size_t floodBytes = 0;
};

struct SentByte {
    std::uint32_t atMs; // since the start of the test
    char byte;
};

struct ShownMessage {
    MessageKind kind;
    std::string key;
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

class FakeLine : public LinkPort,
                 public MillisecondClock,
                 public EventPump,
                 public ProgressSink,
                 public StepTextSink,
                 public MessageSink,
                 public TransferControl {
  public:
    // The clock starts just before it wraps, so every wait crosses the wrap.
    static constexpr std::uint32_t StartTick = 0xFFFFF000u;

    explicit FakeLine(DeviceScript script = {});

    DeviceScript script;
    bool confirmAnswer = true;
    bool opens = true; // whether open() succeeds
    bool portOpen = true;
    int openCalls = 0;
    int closeCalls = 0;
    // The line goes away at this time (the device unplugged).
    std::optional<std::uint32_t> lineLostAtMs;
    // The user presses Cancel at this time.
    std::optional<std::uint32_t> cancelAtMs;

    // What the exchange did.
    std::vector<SentByte> sent;
    std::vector<ShownMessage> messages;
    std::vector<std::string> stepKeys;
    std::vector<int> stepProgress;
    std::vector<int> overallProgress;
    // Each change of whether Cancel works: its time and the new state.
    std::vector<std::pair<std::uint32_t, bool>> cancellable;
    int questions = 0;
    std::string lastFrame; // the configuration frame as the device received it
    int commits = 0;

    std::uint32_t elapsedMs() const { return now_ - StartTick; }
    std::string sentText() const;
    // Times of the sent bytes equal to c.
    std::vector<std::uint32_t> sendTimes(char c) const;

    LinkEnvironment& environment() { return environment_; }

    // LinkPort
    bool isOpen() const override { return portOpen; }
    bool open() override;
    void close() override;
    std::optional<PortOpenFailure> openFailure() const override;
    std::string displayName() const override { return "ttyFAKE0"; }
    void setTrace(WireTrace* trace) override { trace_ = trace; }
    bool sendByte(std::uint8_t byte) override;
    void StartCapture() override { capture_.StartCapture(); }
    void StopCapture() override { capture_.StopCapture(); }
    void ClearReceived() override { capture_.ClearReceived(); }
    std::string GetReceived() const override { return capture_.GetReceived(); }
    bool overflowed() const override { return capture_.overflowed(); }
    bool lineLost() const override { return lost_; }

    // Clock and pump
    std::uint32_t tickCount() const override { return now_; }
    void runEvents(int maxWaitMs) override;

    // Sinks
    void setStepProgress(int position) override { stepProgress.push_back(position); }
    void setOverallProgress(int position) override { overallProgress.push_back(position); }
    void setStepText(LinkText text) override { stepKeys.emplace_back(text.key); }
    void showMessage(MessageKind kind, LinkText text) override;
    bool confirm(LinkText question) override;

    // TransferControl
    bool cancelRequested() const override { return cancelAtMs && elapsedMs() >= *cancelAtMs; }
    void setCancellable(bool on) override { cancellable.emplace_back(elapsedMs(), on); }

  private:
    struct Reply {
        std::uint32_t dueTick;
        std::string bytes;
        bool thenLineLost = false;
    };
    void deviceReceives(char byte);
    bool deviceCommand();
    void reply(std::string bytes, std::uint32_t delayMs, bool thenLineLost = false);
    void deliverDue();

    std::uint32_t now_ = StartTick;
    ReceiveCapture capture_;
    std::vector<Reply> replies_;
    std::string pending_;
    std::string frame_;
    std::size_t frameRemaining_ = 0;
    int idlePumps_ = 0;
    bool lost_ = false;
    WireTrace* trace_ = nullptr;
    LinkEnvironment environment_{*this, *this, *this, *this, *this, this};
};

} // namespace skarvion::testing
