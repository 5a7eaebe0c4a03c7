/*
 * Runs the simulated device on the master end of a pseudo-terminal in one poll loop. Each step
 * checks whether the device is to vanish, writes what SimulatorCore has paced as due, floods when
 * asked and polls for input with a timeout set by the next due byte or vanish time. Input goes to
 * the core; a hang-up or error means the program closed the terminal.
 */
#include "sim/sim_loop.h"

#include "sim/simulator_core.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace skarvion::sim {

namespace {

constexpr int IdlePollMs = 200;
constexpr int MaxPacingPollMs = 10;
constexpr int NoProgramRetryMs = 50;
constexpr std::size_t FloodChunk = 4096;

std::int64_t nowUs() {
    return SimulatorCore::nowUs();
}

class Simulator {
  public:
    // options_ holds a reference, so `options` must outlive the simulator.
    Simulator(const SimOptions& options, int fd)
        : options_(options), fd_(fd), core_(options.transmitter, options.statePath,
                                            [this](const std::string& line) { report(line); }) {}

    int run(const volatile std::sig_atomic_t& stop) {
        while (!stop && !gone_) {
            if (!step()) return 1;
        }
        return 0;
    }

    // The device went away: its end of the line is to be closed.
    bool gone() const { return gone_; }

  private:
    void report(const std::string& line) const {
        if (!options_.quiet) std::fprintf(stderr, "skarvion-sim: %s\n", line.c_str());
    }

    int pollTimeoutMs(std::int64_t now) const {
        if (core_.floods(now)) return MaxPacingPollMs;
        auto next = core_.nextDueUs();
        if (const auto vanish = core_.vanishesAtUs())
            next = next ? std::min(*next, *vanish) : *vanish;
        if (!next) return IdlePollMs;
        // Rounds up to whole milliseconds and caps at MaxPacingPollMs: a byte due in 2.3 ms gives
        // 3 ms, one due in 50 ms gives 10, one already past gives 0.
        return static_cast<int>(
            std::clamp<std::int64_t>((*next - now + 999) / 1000, 0, MaxPacingPollMs));
    }

    // As many bytes as the line takes, none of them an end marker.
    void flood() const {
        static const std::string junk(FloodChunk, 'U');
        // The result is ignored: a full line takes fewer bytes, and the next step floods again.
        [[maybe_unused]] const ssize_t written = ::write(fd_, junk.data(), junk.size());
    }

    void sendDue(std::int64_t now) {
        const std::string due = core_.due(now);
        if (due.empty()) return;
        const ssize_t written = ::write(fd_, due.data(), due.size());
        // Only the bytes actually written are consumed, so a partial write leaves the rest queued
        // for the next step; a write error other than EAGAIN or EINTR calls dropOutput.
        if (written > 0)
            core_.consume(static_cast<std::size_t>(written));
        else if (written < 0 && errno != EAGAIN && errno != EINTR)
            core_.dropOutput();
    }

    void received(const char* bytes, std::size_t count, std::int64_t now) {
        connected_ = true;
        core_.received({bytes, count}, now);
    }

    // No program has the terminal open: drop what was half received and wait.
    void programGone() {
        if (connected_) report("the program closed the terminal");
        connected_ = false;
        core_.lineDropped();
        ::usleep(NoProgramRetryMs * 1000);
    }

    bool step() {
        const auto vanish = core_.vanishesAtUs();
        // The device vanishes only once nothing is left to send, so a reply under way is finished
        // first.
        if (!core_.nextDueUs() && vanish && nowUs() >= *vanish) {
            report("the device goes away");
            gone_ = true;
            return true;
        }
        sendDue(nowUs());
        if (core_.floods(nowUs())) flood();
        // POLLOUT is asked for only while flooding, so an idle line does not wake the loop on
        // every free buffer.
        const short events = core_.floods(nowUs()) ? POLLIN | POLLOUT : POLLIN;
        pollfd p{fd_, events, 0};
        const int ready = ::poll(&p, 1, pollTimeoutMs(nowUs()));
        if (ready < 0) {
            if (errno == EINTR) return true;
            report(std::string("poll failed: ") + std::strerror(errno));
            return false;
        }
        if (ready == 0) return true;
        if (p.revents & POLLIN) {
            char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                received(buffer, static_cast<std::size_t>(n), nowUs());
                return true;
            }
            // A read of zero bytes, or a read error other than EAGAIN or EINTR, falls through to
            // programGone, as do POLLHUP and POLLERR without POLLIN.
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        } else if (!(p.revents & (POLLHUP | POLLERR))) {
            return true; // room to flood into
        }
        programGone();
        return true;
    }

    const SimOptions& options_;
    int fd_;
    SimulatorCore core_;
    bool connected_ = false;
    bool gone_ = false;
};

} // namespace

int RunSimulator(const SimOptions& options, PseudoTerminal& terminal,
                 const volatile std::sig_atomic_t& stop) {
    Simulator simulator(options, terminal.masterFd());
    const int code = simulator.run(stop);
    // The terminal is closed only when the device vanished; a stop signal or a poll failure leaves
    // it open.
    if (simulator.gone()) terminal.close();
    return code;
}

} // namespace skarvion::sim
