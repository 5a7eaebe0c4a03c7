#pragma once

// The simulated transmitter without a transport: bytes from the program go in
// with the time they arrived; the device's answers come out once their time
// has come (its processing delays and the 9600-baud pace are data here).
// The pseudo-terminal simulator and the in-program connection both drive it.

#include "sim/paced_output.h"
#include "sim/simulated_transmitter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skarvion::sim {

class SimulatorCore {
  public:
    using Report = std::function<void(const std::string& line)>;

    // statePath: where each commit is kept and the first data is read from
    // (empty: nothing kept). report: one line per event of the exchange.
    SimulatorCore(TransmitterOptions options, std::string statePath = {}, Report report = {});

    void received(std::string_view bytes, std::int64_t nowUs);
    // The answer bytes whose time has come, without removing them.
    std::string due(std::int64_t nowUs) const { return output_.due(nowUs); }
    // Removes the first `count` due bytes (those passed on).
    void consume(std::size_t count) { output_.consume(count); }
    // Due bytes, removed.
    std::string takeDue(std::int64_t nowUs);
    std::optional<std::int64_t> nextDueUs() const { return output_.nextDueUs(); }
    // The program went away: half-received input and unsent answers are dropped.
    void lineDropped();
    // Unsent answers are dropped (the line could not carry them).
    void dropOutput() { output_.clear(); }

    // When the device goes away (its end of the line closes), if it was told
    // to: a little after its last answer has left, so that the program can
    // read it first, as on a line that is cut.
    std::optional<std::int64_t> vanishesAtUs() const { return vanishAtUs_; }
    // Whether the device has gone away by now; until it comes back it takes
    // nothing more.
    bool gone(std::int64_t nowUs) const { return vanishAtUs_ && nowUs >= *vanishAtUs_; }
    // The device is there again (a new connection to the in-program device).
    void comeBack() { vanishAtUs_.reset(); }
    // When the next answer byte is due or the device goes away, whichever is first.
    std::optional<std::int64_t> nextEventUs() const;
    // Whether the device floods the line at this time: bytes without end, as
    // fast as the line takes them, until the program goes away.
    bool floods(std::int64_t nowUs) const { return floodFromUs_ && nowUs >= *floodFromUs_; }

    const SimulatedTransmitter& device() const { return device_; }

    static std::int64_t nowUs();

  private:
    void report(const std::string& line) const {
        if (report_) report_(line);
    }

    std::string statePath_;
    Report report_;
    SimulatedTransmitter device_;
    PacedOutput output_;
    std::optional<std::int64_t> vanishAtUs_;
    std::optional<std::int64_t> floodFromUs_;
};

} // namespace skarvion::sim
