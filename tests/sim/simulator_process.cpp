/*
 * Runs the simulator binary at SKARVION_SIM_PATH as a child process beside a test and builds an
 * environment that sends a command-line run's configuration and data into a test folder. start
 * must come before stop. stop returns at once once the process has ended, so the destructor can
 * call it again after an explicit stop.
 */
#include "simulator_process.h"

#include <QDir>

#include <gtest/gtest.h>

namespace skarvion::testing {

QString SimulatorProcess::start(const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(SKARVION_SIM_PATH, arguments);
    EXPECT_TRUE(process_.waitForStarted(5000));
    // Waits until a whole line has arrived or until five seconds pass with nothing new. That first
    // line is returned as the terminal path; if no full line comes, whatever has been read by then
    // is returned.
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    return QString::fromUtf8(process_.readLine().trimmed());
}

void SimulatorProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    process_.waitForFinished(5000);
}

QProcessEnvironment CliEnvironmentIn(const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QDir(folder).filePath("config"));
    environment.insert("XDG_DATA_HOME", QDir(folder).filePath("data"));
    return environment;
}

} // namespace skarvion::testing
