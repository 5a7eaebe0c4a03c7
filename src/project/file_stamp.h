#pragma once

// What a project file held when this window last opened or saved it, so that
// a save can tell whether someone else changed the file since.

#include <QByteArray>
#include <QString>

#include <optional>

namespace skarvion {

struct FileStamp {
    qint64 size = 0;
    QByteArray digest; // SHA-256 of the contents

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOfBytes(const QByteArray& contents);

// The stamp of the regular file at `path`; nothing when there is none or it
// cannot be read.
std::optional<FileStamp> StampOf(const QString& path);

enum class DiskChange {
    None,    // the file holds what it did (or nothing was known of it)
    Changed, // its contents differ from what was opened or saved
    Removed, // it is gone
};

// How the file stands against what was known of it. A file only touched (a
// new time over the same contents) has not changed.
DiskChange ChangeSince(const std::optional<FileStamp>& known, const std::optional<FileStamp>& now);

} // namespace skarvion
