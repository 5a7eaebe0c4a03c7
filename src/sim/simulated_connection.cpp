#include "sim/simulated_connection.h"

#include <algorithm>

namespace skarvion::sim {

SimulatedConnection::SimulatedConnection(std::shared_ptr<SimulatorCore> core)
    : core_(std::move(core)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { deliverDue(); });
}

SimulatedConnection::~SimulatedConnection() {
    close();
}

std::optional<OpenFailure> SimulatedConnection::open(const std::string&, const LineSettings&,
                                                     ConnectionHandlers handlers) {
    handlers_ = std::move(handlers);
    core_->comeBack();
    open_ = true;
    return std::nullopt;
}

void SimulatedConnection::close() {
    if (!open_) return;
    open_ = false;
    timer_.stop();
    core_->lineDropped();
}

bool SimulatedConnection::write(const char* data, std::size_t count) {
    const std::int64_t now = SimulatorCore::nowUs();
    if (!open_ || core_->gone(now)) return false;
    core_->received({data, count}, now);
    armTimer();
    return true;
}

void SimulatedConnection::deliverDue() {
    if (!open_) return;
    const std::int64_t now = SimulatorCore::nowUs();
    const std::string bytes = core_->takeDue(now);
    if (!bytes.empty() && handlers_.received) handlers_.received(bytes.data(), bytes.size());
    if (core_->gone(now)) {
        // Told once; the driver closes the connection, which drops the line.
        timer_.stop();
        if (handlers_.lost) handlers_.lost();
        return;
    }
    armTimer();
}

// Wakes up when the next answer byte is due, but no sooner than a few
// milliseconds, so a long answer arrives in chunks as from a serial line
// instead of one wake-up per byte.
void SimulatedConnection::armTimer() {
    constexpr std::int64_t MinWaitMs = 5;
    const auto next = core_->nextEventUs();
    if (!next || !open_) return;
    const std::int64_t waitUs = std::max<std::int64_t>(0, *next - SimulatorCore::nowUs());
    const int waitMs = static_cast<int>(std::max((waitUs + 999) / 1000, MinWaitMs));
    if (!timer_.isActive() || timer_.remainingTime() > waitMs) timer_.start(waitMs);
}

ConnectionFactory SimulatedDeviceFactory(TransmitterOptions options, std::string statePath) {
    auto core = std::make_shared<SimulatorCore>(std::move(options), std::move(statePath));
    return [core](const std::string& name) -> std::unique_ptr<SerialConnection> {
        if (name == SimulatedPortName) return std::make_unique<SimulatedConnection>(core);
        return MakeSystemConnection();
    };
}

} // namespace skarvion::sim
