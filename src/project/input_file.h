#pragma once

// Reading a file the user names, whatever it turns out to be: a regular file,
// a pipe, a device or a terminal is read up to a bound no real input of its
// kind comes near, so an endless input ends with a clear refusal instead of
// filling the memory. A file that cannot be read is refused with its own
// reason (missing, a folder, permission denied, a loop of links, too large).

#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace skarvion {

// The most bytes an input of one kind holds, and the language key of the
// refusal of a larger one (its %1 takes the number of bytes).
struct InputBound {
    qint64 bytes;
    const char* tooLargeKey;
};

// Why an input could not be read; `why` or `detail` says it in words.
struct InputReadFailure : Failure {
    enum class Reason : std::uint8_t {
        NotFound,
        Folder,
        PermissionDenied,
        LinkLoop, // symbolic links that lead round in a circle
        TooLarge, // more bytes than the bound
        Other,    // the system's reason is in `detail`
    };
    Reason reason = Reason::Other;
};

// The bytes of the input at `path`, at most bound.bytes of them. The failure
// names the file as its subject.
Result<QByteArray, InputReadFailure> ReadInputFile(const QString& path, InputBound bound);

} // namespace skarvion
