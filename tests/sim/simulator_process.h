#pragma once

// skarvion-sim as a process beside a test, and skarvion-cli run against it
// with its journal and preferences in the test's folder.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace skarvion::testing {

class SimulatorProcess {
  public:
    ~SimulatorProcess() { stop(); }

    // Starts the simulator and returns the path of its terminal.
    QString start(const QStringList& arguments);
    void stop();

  private:
    QProcess process_;
};

// The environment of a skarvion-cli run whose configuration and data (the
// journal) live under `folder`, not in the user's home.
QProcessEnvironment CliEnvironmentIn(const QString& folder);

} // namespace skarvion::testing
