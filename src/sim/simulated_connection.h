#pragma once

// The simulated transmitter as a serial connection inside the program: what
// the program sends goes straight to the simulator core, and its answers
// arrive from the event loop at the device's pace. It serves the "Simulated
// device" port where no pseudo-terminal exists (Windows) and tests everywhere.

#include "link/serial_connection.h"
#include "sim/simulator_core.h"

#include <QTimer>

#include <memory>
#include <string>
#include <string_view>

namespace skarvion::sim {

// The port name that stands for the simulated transmitter.
inline constexpr std::string_view SimulatedPortName = "SIM";

class SimulatedConnection : public SerialConnection {
  public:
    // The core outlives the connection, so the device keeps what was written
    // between one open and the next, as a real one does.
    explicit SimulatedConnection(std::shared_ptr<SimulatorCore> core);
    ~SimulatedConnection() override;
    SimulatedConnection(const SimulatedConnection&) = delete;
    SimulatedConnection& operator=(const SimulatedConnection&) = delete;

    std::optional<OpenFailure> open(const std::string& name, const LineSettings& settings,
                                    ConnectionHandlers handlers) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const char* data, std::size_t count) override;

  private:
    void deliverDue();
    void armTimer();

    std::shared_ptr<SimulatorCore> core_;
    ConnectionHandlers handlers_;
    QTimer timer_;
    bool open_ = false;
};

// Connections for a port driver: the simulated transmitter for
// SimulatedPortName, the system's device for any other name. Every connection
// it makes shares one simulated device, kept in statePath when one is given.
ConnectionFactory SimulatedDeviceFactory(TransmitterOptions options = {},
                                         std::string statePath = {});

} // namespace skarvion::sim
