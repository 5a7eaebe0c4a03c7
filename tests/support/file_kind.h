#pragma once

// What kind of file a path names, for tests that check an output that is not
// a regular file stayed what it was. POSIX only.

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace skarvion::testing {

inline bool IsFifo(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

inline bool IsCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace skarvion::testing
