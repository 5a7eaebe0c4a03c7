#pragma once

// The exchange with the device's CPU block: probes, reading the stored data,
// writing a configuration frame with its echo check and commit, with the
// fixed waits and the step bar. A failed operation says which step failed;
// its caller tells the user.

#include "link/link_interfaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

enum class ProbeResult : std::uint8_t { NoReply = 0, Ok = 2, OtherReply = 4 };
// DeviceGone: the device stopped answering (no dump header at all) or the line
// was lost; Flooded: the device sent more than any answer holds.
enum class ReadDumpResult : std::uint8_t {
    NoData = 0,
    Read = 1,
    WrongDumpHeader = 3,
    DeviceGone = 4,
    Flooded = 5
};
enum class WriteDataResult : std::uint8_t {
    Written = 0,
    EchoMismatch = 1,
    WrongDumpHeader = 3,
    DeviceGone = 4,
    Flooded = 5
};
enum class TransferOutcome : std::uint8_t { Success = 0, Failure = 1, Cancelled = 2 };

// The fixed waits of the exchange, in milliseconds.
namespace ExchangeWait {
inline constexpr std::uint32_t ProbeSettle = 50;
inline constexpr std::uint32_t ProbeListen = 500;
inline constexpr std::uint32_t CommandByteGap = 10;
inline constexpr std::uint32_t ReadListen = 3000;
inline constexpr std::uint32_t ReadBarFull = 2000;
inline constexpr std::uint32_t DumpAnswer = 100;
inline constexpr std::uint32_t WriteDumpAnswer = 200;
inline constexpr std::uint32_t FrameSettle = 600;
inline constexpr std::uint32_t OkPeriod = 1000;
inline constexpr int OkPeriods = 20;
inline constexpr std::uint32_t EchoListen = 1400;
} // namespace ExchangeWait

// How long the exchange listens for the answer to each command, counted from
// the moment the command's last byte has been sent: an answer that has not
// arrived whole by then is not taken.
namespace ListenWindow {
using namespace ExchangeWait;
inline constexpr std::uint32_t Probe = ProbeSettle + ProbeListen;
inline constexpr std::uint32_t ReadData = CommandByteGap + ReadListen;
inline constexpr std::uint32_t DumpHeader = CommandByteGap + DumpAnswer; // during a read
inline constexpr std::uint32_t FrameCheck = FrameSettle + OkPeriods * OkPeriod;
inline constexpr std::uint32_t Echo = EchoListen;
inline constexpr std::uint32_t CommitCheck = CommandByteGap + OkPeriods * OkPeriod;
} // namespace ListenWindow

// The step an operation failed at. `key` names it: the language key of the
// message that tells the user, or, for a failure without a message of its own,
// the key of the step's label.
struct FailedStep {
    std::string_view key;
    std::optional<MessageKind> message; // none: only the closing message tells it
    bool fillsStepBar = false;          // the step bar is shown full after the message
    std::string detail;                 // what else is known, in words (may be empty)
    std::string_view detailKey{};       // or the language key of the program's words for it

    bool operator==(const FailedStep&) const = default;
};

// A field the device holds otherwise than it was written: its JSON path and
// its value each way.
struct FieldDifference {
    std::string path;
    std::string written;
    std::string read;

    bool operator==(const FieldDifference&) const = default;
};

// How an operation ended, with the failed step when it failed.
struct [[nodiscard]] TransferResult {
    TransferOutcome outcome = TransferOutcome::Success;
    FailedStep failedStep;                         // set for a failure only
    bool verified = false;                         // a write read back and found as written
    std::vector<FieldDifference> differences = {}; // a write read back otherwise

    bool succeeded() const { return outcome == TransferOutcome::Success; }
};

class CpuBlockProtocol {
  public:
    static constexpr int Range = 1000; // both bars run 0..Range
    // Longest sleep of one pass of a wait, so the step bar keeps moving.
    static constexpr std::uint32_t PassMs = 25;

    CpuBlockProtocol(ByteSender& sender, CaptureBuffer& capture, LinkEnvironment& environment);

    // The exchange steps.
    ProbeResult probe(std::string_view command);
    ReadDumpResult readDump(LinkText stepLabel);
    WriteDataResult writeData(const std::string& dataBlock);

    // The two operations. A declined write is cancelled before anything is
    // sent; the user may cancel a read at any time and a write until the
    // commit is sent. A line that goes away ends either at once, and so does
    // a device that refuses the commit.
    TransferResult readOperation();
    TransferResult writeOperation(std::string_view payload, std::string_view code,
                                  std::string_view testEventCode);

    // Read: the received data. Write: the data block that was framed.
    const std::string& dataText() const { return dataText_; }
    // The answer to "%%%%%" without its leading "DUMP005".
    const std::string& dumpText() const { return dumpText_; }
    // Characters 9..20 of the last "%%%%%" answer a read took, if it took one
    // whole (not one the device went away in the middle of).
    const std::optional<std::string>& firmwareVersion() const { return firmwareVersion_; }

  private:
    // Why the exchange stopped before its end.
    enum class Interruption : std::uint8_t { None, Cancelled, LineLost, Refused };
    // The share of the overall bar a step fills.
    struct Stage {
        int from = 0;
        int to = Range;
    };

    template <typename PassAction>
    void waitWhile(std::uint32_t ms, PassAction onPass, bool twoPumpsPerPass = false);
    void wait(std::uint32_t ms);
    void send(std::string_view bytes, std::uint32_t waitAfterEachMs = 0);
    bool sendByte(char byte);
    void setStep(int position);
    void beginStage(Stage stage, std::string_view traceStep);
    bool completionWait();
    bool interrupted();
    TransferResult interruptedResult() const;
    void setCancellable(bool cancellable);
    template <typename Result> std::optional<Result> lineFault() const;

    ByteSender& sender_;
    CaptureBuffer& capture_;
    LinkEnvironment& env_;
    std::string dataText_;
    std::string dumpText_;
    std::optional<std::string> firmwareVersion_;
    Interruption interruption_ = Interruption::None;
    bool sendingCommand_ = false; // a command is never cut short by a cancel
    bool cancellable_ = false;
    bool committed_ = false; // the commit was sent: the device may have changed
    Stage stage_;
    int overall_ = 0;
};

} // namespace skarvion
