/*
 * A stamp pairs a file's size with the SHA-256 of its contents, taken either from bytes in memory
 * or by reading the file. ChangeSince compares a stamp known from an open or save with one taken
 * now.
 */
#include "project/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace skarvion {

FileStamp StampOfBytes(const QByteArray& contents) {
    return {contents.size(), QCryptographicHash::hash(contents, QCryptographicHash::Sha256)};
}

std::optional<FileStamp> StampOf(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return std::nullopt;
    return FileStamp{file.size(), hash.result()};
}

// With no known stamp nothing is reported; a known file that is now missing or unreadable counts
// as Removed.
DiskChange ChangeSince(const std::optional<FileStamp>& known, const std::optional<FileStamp>& now) {
    if (!known) return DiskChange::None;
    if (!now) return DiskChange::Removed;
    return *now == *known ? DiskChange::None : DiskChange::Changed;
}

} // namespace skarvion
