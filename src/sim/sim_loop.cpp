#include "sim/sim_loop.h"

#include "sim/simulator_core.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace skarvion::sim {

namespace {

constexpr int IdlePollMs = 200;
constexpr int MaxPacingPollMs = 10;
constexpr int NoProgramRetryMs = 50;

std::int64_t nowUs() {
    return SimulatorCore::nowUs();
}

class Simulator {
  public:
    Simulator(const SimOptions& options, int fd)
        : options_(options), fd_(fd), core_(options.transmitter, options.statePath,
                                            [this](const std::string& line) { report(line); }) {}

    int run(const volatile std::sig_atomic_t& stop) {
        while (!stop) {
            if (!step()) return 1;
        }
        return 0;
    }

  private:
    void report(const std::string& line) const {
        if (!options_.quiet) std::fprintf(stderr, "skarvion-sim: %s\n", line.c_str());
    }

    int pollTimeoutMs(std::int64_t now) const {
        const auto next = core_.nextDueUs();
        if (!next) return IdlePollMs;
        return static_cast<int>(
            std::clamp<std::int64_t>((*next - now + 999) / 1000, 0, MaxPacingPollMs));
    }

    void sendDue(std::int64_t now) {
        const std::string due = core_.due(now);
        if (due.empty()) return;
        const ssize_t written = ::write(fd_, due.data(), due.size());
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
        sendDue(nowUs());
        pollfd p{fd_, POLLIN, 0};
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
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        }
        programGone();
        return true;
    }

    const SimOptions& options_;
    int fd_;
    SimulatorCore core_;
    bool connected_ = false;
};

} // namespace

int RunSimulator(const SimOptions& options, PseudoTerminal& terminal,
                 const volatile std::sig_atomic_t& stop) {
    Simulator simulator(options, terminal.masterFd());
    return simulator.run(stop);
}

} // namespace skarvion::sim
