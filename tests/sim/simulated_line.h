#pragma once

// The simulated transmitter on a line in simulated time: the program's bytes
// reach its core at once, its answers arrive at the 9600-baud pace of the
// simulator, and the clock moves only when the exchange waits, so its fault
// modes can be tried in milliseconds.

#include "link/link_interfaces.h"
#include "link/port_open_failure.h"
#include "link/receive_capture.h"
#include "sim/simulator_core.h"

#include <string>
#include <vector>

namespace skarvion::testing {

class SimulatedLine : public LinkPort,
                      public MillisecondClock,
                      public EventPump,
                      public ProgressSink,
                      public StepTextSink,
                      public MessageSink {
  public:
    explicit SimulatedLine(sim::TransmitterOptions options = {}, std::string statePath = {});

    LinkEnvironment& environment() { return environment_; }
    const sim::SimulatedTransmitter& device() const { return core_.device(); }
    std::uint32_t elapsedMs() const { return now_ - start_; }
    std::vector<std::string> messageKeys;

    // LinkPort
    bool isOpen() const override { return open_; }
    bool open() override;
    void close() override;
    std::optional<PortOpenFailure> openFailure() const override { return std::nullopt; }
    std::string displayName() const override { return "SIM"; }
    void setTrace(WireTrace* trace) override { trace_ = trace; }
    bool sendByte(std::uint8_t byte) override;
    void StartCapture() override { capture_.StartCapture(); }
    void StopCapture() override { capture_.StopCapture(); }
    void ClearReceived() override { capture_.ClearReceived(); }
    std::string GetReceived() const override { return capture_.GetReceived(); }
    bool lineLost() const override { return lost_; }

    // Clock and pump
    std::uint32_t tickCount() const override { return now_; }
    void runEvents(int maxWaitMs) override;

    // Sinks
    void setStepProgress(int) override {}
    void setOverallProgress(int) override {}
    void setStepText(LinkText) override {}
    void showMessage(MessageKind, LinkText text) override { messageKeys.emplace_back(text.key); }
    bool confirm(LinkText) override { return true; }

  private:
    std::int64_t nowUs() const { return std::int64_t{now_ - start_} * 1000; }
    void deliverDue();

    sim::SimulatorCore core_;
    std::uint32_t start_ = 0xFFFFF000u;
    std::uint32_t now_ = start_;
    bool open_ = false;
    bool lost_ = false;
    ReceiveCapture capture_;
    WireTrace* trace_ = nullptr;
    LinkEnvironment environment_{*this, *this, *this, *this, *this};
};

} // namespace skarvion::testing
