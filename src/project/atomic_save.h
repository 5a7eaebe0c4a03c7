#pragma once

// The one way the program writes a file: a regular file is replaced
// atomically; anything else that already exists there (a terminal, a named
// pipe, /dev/null) is written through, as the standard tools do.

#include "model/result.h"

#include <QByteArray>
#include <QString>

namespace skarvion {

// Writes `bytes` to `path`. A regular file (or a new one) is written through a
// temporary file that replaces the old one only once every byte is on disk: a
// failed save leaves the old file as it was. An existing target that is not a
// regular file is opened and written in place, never replaced by a file; a
// folder is refused. A failure names the file and the reason.
Status SaveAtomically(const QString& path, const QByteArray& bytes);

// Whether a save to `path` can be expected to succeed, told before any work
// is done: its folder exists and takes new files, and the path is not a
// folder itself. A failure names the file and what stands in the way.
Status CheckOutputTarget(const QString& path);

} // namespace skarvion
