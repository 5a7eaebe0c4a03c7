/*
 * Finds the skarvion-sim helper, runs it, and reports the terminal it serves. When an in-program
 * port name is given, that name is returned and no process starts. A started process is reused
 * while it runs, and the destructor stops it.
 */
#include "link/simulated_device.h"

#include <QDir>
#include <QFileInfo>

namespace skarvion {

namespace {
constexpr int StartTimeoutMs = 5000;
}

QString SimulatedDevice::findProgram(const QString& programDirectory) {
    const QDir dir(programDirectory);
    // The first executable candidate wins; its canonical path resolves the "../sim" part.
    for (const QString& candidate :
         {dir.filePath("skarvion-sim"), dir.filePath("../sim/skarvion-sim")}) {
        if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

SimulatedDevice::SimulatedDevice(QString program, QString stateFile, QString inProgramPort)
    : program_(std::move(program)), stateFile_(std::move(stateFile)),
      inProgramPort_(std::move(inProgramPort)) {}

SimulatedDevice::~SimulatedDevice() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // terminate asks the process to quit; if it has not finished within 2 seconds it is killed.
    if (!process_.waitForFinished(2000)) process_.kill();
}

QString SimulatedDevice::terminal(QString* error) {
    if (!inProgramPort_.isEmpty()) return inProgramPort_;
    // A running simulator whose terminal is already known is reused without a restart.
    if (process_.state() == QProcess::Running && !terminal_.isEmpty()) return terminal_;
    terminal_.clear();
    if (!available()) {
        if (error) *error = "skarvion-sim is not installed beside the program";
        return {};
    }
    QStringList arguments{"--quiet"};
    if (!stateFile_.isEmpty()) arguments << "--state" << stateFile_;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program_, arguments);
    // The simulator's first line is the terminal it serves.
    while (process_.waitForReadyRead(StartTimeoutMs)) {
        if (process_.canReadLine()) {
            terminal_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
            return terminal_;
        }
    }
    if (error) *error = "skarvion-sim did not start: " + process_.errorString();
    process_.kill();
    return {};
}

} // namespace skarvion
