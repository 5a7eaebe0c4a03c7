/*
 * Runs a SimulatedTransmitter against a microsecond clock. received schedules each answer at its
 * arrival time plus its delay, and records when the device vanishes or floods. The transport pulls
 * due bytes with takeDue and waits until nextEventUs.
 */
#include "sim/simulator_core.h"

#include "sim/state_file.h"

#include <chrono>

namespace skarvion::sim {

namespace {

constexpr std::int64_t VanishGraceUs = 30'000;

std::string initialData(const std::string& statePath) {
    if (!statePath.empty())
        if (auto stored = LoadState(statePath)) return *stored;
    return SimulatedTransmitter::FactoryData();
}

} // namespace

SimulatorCore::SimulatorCore(TransmitterOptions options, std::string statePath, Report report)
    : statePath_(std::move(statePath)), report_(std::move(report)),
      device_(std::move(options), initialData(statePath_)) {}

std::int64_t SimulatorCore::nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SimulatorCore::received(std::string_view bytes, std::int64_t nowUs) {
    // Input is ignored as soon as a vanish is scheduled, even before that time is reached.
    if (vanishAtUs_) return; // going away: nothing more is taken
    const int commitsBefore = device_.commits();
    for (Answer& a : device_.receive(bytes)) {
        output_.schedule(a.bytes, nowUs + std::int64_t{a.delayMs} * 1000);
        if (a.then == Answer::Then::Vanish) vanishAtUs_ = output_.lineFreeUs() + VanishGraceUs;
        if (a.then == Answer::Then::Flood) floodFromUs_ = output_.lineFreeUs();
    }
    for (const std::string& line : device_.takeLog())
        report(line);
    // Saved only when this chunk caused a commit and a path is set; a failed save is reported, not
    // raised.
    if (device_.commits() != commitsBefore && !statePath_.empty() &&
        !SaveState(statePath_, device_.storedData()))
        report("cannot write the state file " + statePath_);
}

std::optional<std::int64_t> SimulatorCore::nextEventUs() const {
    const auto next = output_.nextDueUs();
    // The vanish time wins ties and is returned when no answer is waiting.
    if (!vanishAtUs_ || (next && *next < *vanishAtUs_)) return next;
    return vanishAtUs_;
}

std::string SimulatorCore::takeDue(std::int64_t nowUs) {
    std::string bytes = output_.due(nowUs);
    output_.consume(bytes.size());
    return bytes;
}

void SimulatorCore::lineDropped() {
    device_.lineDropped();
    output_.clear();
    floodFromUs_.reset();
}

} // namespace skarvion::sim
