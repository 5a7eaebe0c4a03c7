/*
 * Decides whether a path's last part is a Windows device name, and turns that into a keyed error
 * only in Windows builds; on other systems every name passes.
 */
#include "project/reserved_file_names.h"

#include <QStringList>

namespace skarvion {

bool IsWindowsDeviceName(const QString& path) {
    // Keeps what follows the last '/' and then the last '\\', so "C:/a\\nul.txt" gives "nul.txt",
    // which the next steps cut to "nul" and upper-case to "NUL".
    QString name = path.section('/', -1).section('\\', -1);
    // Windows drops an extension, a trailing colon and trailing spaces or dots.
    name = name.section('.', 0, 0).section(':', 0, 0);
    while (name.endsWith(' '))
        name.chop(1);
    name = name.toUpper();
    static const QStringList plain = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (plain.contains(name)) return true;
    return name.size() == 4 && (name.startsWith("COM") || name.startsWith("LPT")) &&
           name[3] >= '1' && name[3] <= '9';
}

std::optional<KeyedText> DeviceNameProblem(const QString& path) {
#ifdef Q_OS_WIN
    if (IsWindowsDeviceName(path)) return KeyedText{"FILE_ERR_DEVICE_NAME", {}};
#else
    Q_UNUSED(path);
#endif
    return std::nullopt;
}

} // namespace skarvion
