/*
 * Reads /proc to find which processes hold a device open or run under a given name. Each function
 * walks the numeric directories under /proc and, for open files, the symbolic links in each
 * /proc/<pid>/fd. A process whose fd directory cannot be read simply adds nothing.
 */
#include "link/port_holders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace skarvion {

namespace {

QString commandName(const QString& pid) {
    QFile comm("/proc/" + pid + "/comm");
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(comm.readAll()).trimmed();
}

QStringList processIds() {
    return QDir("/proc")
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .filter(QRegularExpression("^[0-9]+$"));
}

} // namespace

std::string ProgramHoldingDevice(const std::string& devicePath) {
    // Comparison is by canonical path, so a link such as one under /dev/serial matches the device
    // it points to; a path that does not exist gives empty and no search.
    const QString wanted = QFileInfo(QString::fromStdString(devicePath)).canonicalFilePath();
    if (wanted.isEmpty()) return {};
    for (const QString& pid : processIds()) {
        const QDir fds("/proc/" + pid + "/fd");
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            // The first matching process in directory order wins, and this program itself is not
            // skipped.
            if (fd.symLinkTarget() != wanted) continue;
            const QString name = commandName(pid);
            // Falls back to the bare pid when comm cannot be read.
            return (name.isEmpty() ? pid : name + " (pid " + pid + ")").toStdString();
        }
    }
    return {};
}

std::set<std::string> FilesHeldByOtherPrograms() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    std::set<std::string> held;
    for (const QString& pid : processIds()) {
        if (pid == self) continue;
        const QDir fds("/proc/" + pid + "/fd");
        for (const QFileInfo& fd :
             fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            held.insert(fd.symLinkTarget().toStdString());
    }
    return held;
}

bool ProgramRunning(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const QString& pid : processIds())
        if (commandName(pid) == wanted) return true;
    return false;
}

} // namespace skarvion
