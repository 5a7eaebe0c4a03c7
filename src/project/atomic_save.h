#pragma once

#include "model/result.h"

#include <QByteArray>
#include <QString>

namespace skarvion {

// Writes `bytes` to `path` through a temporary file that replaces the old one
// only once every byte is on disk: a failed save leaves the old file as it was.
// A failure names the file and the system's reason.
Status SaveAtomically(const QString& path, const QByteArray& bytes);

} // namespace skarvion
