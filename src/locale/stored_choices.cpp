#include "locale/stored_choices.h"

#include "locale/preferences.h"

#include <QFileInfo>

namespace skarvion {

WorkingDirectory resolveWorkPath(Preferences& preferences, const QString& programDirectory) {
    const auto stored = preferences.workPath();
    if (stored && !stored->isEmpty() && QFileInfo(*stored).isDir())
        return {*stored, *stored == programDirectory};
    preferences.setWorkPath(programDirectory);
    return {programDirectory, true};
}

namespace {

// How likely a port is the device's adapter: USB serial adapters first,
// built-in UARTs (often phantoms on a PC) last.
int portRank(const QString& port) {
    const QString name = QFileInfo(port).fileName();
    if (name.startsWith("ttyUSB") || name.startsWith("ttyACM")) return 0;
    if (name.startsWith("ttyS")) return 2;
    return 1;
}

int indexOfPort(const QStringList& ports, const QString& wanted) {
    for (qsizetype i = 0; i < ports.size(); ++i)
        if (ports[i].compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

} // namespace

int resolveCpuPort(Preferences& preferences, const QStringList& ports) {
    const auto stored = preferences.cpuPort();
    if (!stored) {
        preferences.setCpuPort(QString());
        return -1;
    }
    if (!stored->isEmpty()) {
        // A chosen port that is absent now (an adapter unplugged) stays chosen
        // and is tried again when it is used.
        const int index = indexOfPort(ports, *stored);
        if (index >= 0) preferences.setCpuPort(ports[index]);
        return index;
    }
    // The program chooses: the most likely adapter, the first of equals.
    int index = -1;
    for (qsizetype i = 0; i < ports.size(); ++i)
        if (index < 0 || portRank(ports[i]) < portRank(ports[index])) index = static_cast<int>(i);
    preferences.setCpuPort(index < 0 ? QString() : ports[index]);
    return index;
}

} // namespace skarvion
