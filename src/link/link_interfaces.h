#pragma once

// What the CPU-block exchange needs from its surroundings. The exchange itself
// is plain code over these interfaces, so it runs under the transfer dialog,
// the command-line tool, or a test with a scripted device and a fake clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

// A text shown to the user: its language key and the built-in text
// (Windows-1251) to use when no language table is at hand or the table has no
// text for the key. A text that has no language key carries an empty key.
// The arguments (Windows-1251) take the places of its "%s", in order.
struct LinkText {
    std::string_view key;
    std::string_view builtIn;
    std::vector<std::string> arguments = {};
};

struct PortOpenFailure;

// Sends one byte; false when it could not be queued (the exchange ignores it).
class ByteSender {
  public:
    virtual ~ByteSender() = default;
    virtual bool sendByte(std::uint8_t byte) = 0;
};

// Collects received bytes while capture is on.
class CaptureBuffer {
  public:
    virtual ~CaptureBuffer() = default;
    virtual void StartCapture() = 0;
    virtual void StopCapture() = 0;
    virtual void ClearReceived() = 0;
    virtual std::string GetReceived() const = 0; // a copy; may hold 0x00 bytes
    // More arrived since the last clear than any answer of the exchange holds;
    // the buffer kept only the first bytes.
    virtual bool overflowed() const { return false; }
    // The line went away while it was open: the device was unplugged or its
    // end of the line hung up.
    virtual bool lineLost() const { return false; }
};

// A millisecond tick counter; waits use the unsigned difference, so it may wrap.
class MillisecondClock {
  public:
    virtual ~MillisecondClock() = default;
    virtual std::uint32_t tickCount() const = 0;
};

// Lets pending events run (which is how received bytes reach the capture
// buffer). With maxWaitMs > 0 it may sleep up to that long for new events; it
// never spins.
class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual void runEvents(int maxWaitMs) = 0;
};

// The transfer dialog's two bars, 0..1000.
class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    virtual void setStepProgress(int position) = 0;
    virtual void setOverallProgress(int position) = 0;
};

// The step label; the caption and the overall label are set once per transfer.
class StepTextSink {
  public:
    virtual ~StepTextSink() = default;
    virtual void setStepText(LinkText text) = 0;
    virtual void setCaption(LinkText) {}
    virtual void setOverallText(LinkText) {}
};

enum class MessageKind {
    Information,
    Error,
    Plain, // the closing box of a transfer
};

// Message boxes and the write confirmation.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void showMessage(MessageKind kind, LinkText text) = 0;
    // A confirmation with OK and Cancel; true only for OK.
    virtual bool confirm(LinkText question) = 0;
};

// The user's wish to stop an operation. The exchange says when stopping is
// possible: until it sends the commit, nothing in the device has changed.
class TransferControl {
  public:
    virtual ~TransferControl() = default;
    virtual bool cancelRequested() const = 0;
    virtual void setCancellable(bool cancellable) = 0;
};

class WireTrace;

// A serial port as the device operations see it.
class LinkPort : public ByteSender, public CaptureBuffer {
  public:
    virtual bool isOpen() const = 0;
    virtual bool open() = 0; // false leaves the port closed
    virtual void close() = 0;
    // Why the last open failed; nothing after a success.
    virtual std::optional<PortOpenFailure> openFailure() const = 0;
    // The port as the user knows it ("ttyUSB0"); empty when it has no name.
    virtual std::string displayName() const { return {}; }
    // Received bytes go to the trace as they arrive (none: not traced).
    virtual void setTrace(WireTrace*) {}
};

// Everything an exchange talks to. `control` and `trace` are optional.
struct LinkEnvironment {
    MillisecondClock& clock;
    EventPump& pump;
    ProgressSink& progress;
    StepTextSink& stepText;
    MessageSink& messages;
    TransferControl* control = nullptr;
    WireTrace* trace = nullptr;
};

} // namespace skarvion
