#pragma once

// The software transmitter started on demand, so that Read and Write can be
// tried without hardware: skarvion-sim on a pseudo-terminal, or (where there
// are no pseudo-terminals) the simulator inside the program under a port name.

#include <QProcess>
#include <QString>

namespace skarvion {

class SimulatedDevice {
  public:
    // skarvion-sim beside the program (or in the build tree's sim folder);
    // empty when it is not installed.
    static QString findProgram(const QString& programDirectory);

    // inProgramPort: instead of the program, the simulator inside this
    // program, reached through that port name.
    explicit SimulatedDevice(QString program, QString stateFile = {}, QString inProgramPort = {});
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    bool available() const { return !program_.isEmpty() || !inProgramPort_.isEmpty(); }

    // The terminal of the running simulator, starting it first when needed;
    // empty when it could not start (`error` says why).
    QString terminal(QString* error = nullptr);

  private:
    QString program_;
    QString stateFile_;
    QProcess process_;
    QString terminal_;
    QString inProgramPort_;
};

} // namespace skarvion
