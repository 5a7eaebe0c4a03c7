/*
 * ReadInputFile first refuses reserved device names, then opens the path through openInput. On
 * Unix this uses the system's open call so errno gives the reason; elsewhere it checks with
 * QFileInfo first. The file is then read in chunks into one array. Every failure is an
 * InputReadFailure naming the path, worded by one of three refused overloads: the system's text in
 * detail, a language key in why, or the default key chosen from the reason.
 */
#include "project/input_file.h"

#include "project/reserved_file_names.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace skarvion {

namespace {

using Reason = InputReadFailure::Reason;

// This caps each read; the last read is shortened so that reading stops exactly one byte past the
// bound.
constexpr qint64 ChunkBytes = 64 * 1024;

// A refusal in the system's words.
InputReadFailure refused(const QString& path, Reason reason, const QString& systemText) {
    InputReadFailure failure;
    failure.subject = path;
    failure.detail = systemText;
    failure.reason = reason;
    return failure;
}

// A refusal in the program's words.
InputReadFailure refused(const QString& path, Reason reason, KeyedText why) {
    InputReadFailure failure;
    failure.subject = path;
    failure.why = std::move(why);
    failure.reason = reason;
    return failure;
}

// The words of each reason that has words of its own.
InputReadFailure refused(const QString& path, Reason reason) {
    // TooLarge and Other fall to the generic key here; ReadInputFile gives TooLarge its bound's
    // own key through the KeyedText overload instead.
    switch (reason) {
    case Reason::NotFound:
        return refused(path, reason, KeyedText{"FILE_ERR_NOT_FOUND", {}});
    case Reason::Folder:
        return refused(path, reason, KeyedText{"FILE_ERR_FOLDER", {}});
    case Reason::PermissionDenied:
        return refused(path, reason, KeyedText{"FILE_ERR_PERMISSION", {}});
    case Reason::LinkLoop:
        return refused(path, reason, KeyedText{"FILE_ERR_LINK_LOOP", {}});
    case Reason::TooLarge:
    case Reason::Other:
        break;
    }
    return refused(path, reason, KeyedText{"FILE_ERR_UNREADABLE", {}});
}

#ifdef Q_OS_UNIX
// EPERM is treated the same as EACCES.
Reason reasonOf(int error) {
    switch (error) {
    case ENOENT:
        return Reason::NotFound;
    case EISDIR:
        return Reason::Folder;
    case EACCES:
    case EPERM:
        return Reason::PermissionDenied;
    case ELOOP:
        return Reason::LinkLoop;
    default:
        return Reason::Other;
    }
}

// Opens with the system's own reason on failure; a folder opens on some
// systems, so it is told apart here.
Result<int, InputReadFailure> openInput(const QString& path) {
    // O_CLOEXEC keeps the descriptor out of any child process the program starts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once, before later calls can change it.
        const int error = errno;
        const Reason reason = reasonOf(error);
        if (reason != Reason::Other) return refused(path, reason);
        // An errno with no reason of its own keeps the system's text as detail.
        return refused(path, reason, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info {};
    // fstat looks at the descriptor already opened, so the check concerns the same file that is
    // read. If fstat itself fails, the descriptor is used anyway.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return refused(path, Reason::Folder);
    }
    return fd;
}

Result<bool, InputReadFailure> openInput(const QString& path, QFile& file) {
    const auto fd = openInput(path);
    if (!fd.ok()) return fd.failure();
    // With AutoCloseHandle the QFile closes the descriptor once it owns it; if the open fails, it
    // still belongs to this function and is closed here.
    if (!file.open(*fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(*fd);
        return refused(path, Reason::Other, file.errorString());
    }
    return true;
}
#else
Result<bool, InputReadFailure> openInput(const QString& path, QFile& file) {
    const QFileInfo info(path);
    // A folder is checked before existence. Permission and link loops are not told apart here;
    // they arrive as Other with the system's text.
    if (info.isDir()) return refused(path, Reason::Folder);
    if (!info.exists()) return refused(path, Reason::NotFound);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refused(path, Reason::Other, file.errorString());
    return true;
}
#endif

} // namespace

Result<QByteArray, InputReadFailure> ReadInputFile(const QString& path, InputBound bound) {
    if (const auto problem = DeviceNameProblem(path)) return refused(path, Reason::Other, *problem);
    QFile file;
    if (const auto opened = openInput(path, file); !opened.ok()) return opened.failure();
    // One byte past the bound is read, so that an input that ends exactly at
    // it is told from one that goes on.
    QByteArray bytes;
    // A read may return fewer bytes than asked, as from a pipe, so the loop goes on. With a
    // 900-byte bound, wanted is min(65536, 901) = 901: a 900-byte file reads 900, the next read
    // asks for 1 and gets nothing, and the result passes. A 2000-byte file reads 901 and is
    // refused.
    while (bytes.size() <= bound.bytes) {
        const qint64 wanted = std::min(ChunkBytes, bound.bytes + 1 - bytes.size());
        const QByteArray chunk = file.read(wanted);
        // An empty chunk with no error is the end of the input.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return refused(path, Reason::Other, file.errorString());
            break; // the end of the input
        }
        bytes += chunk;
    }
    // The refusal's %1 takes the bound itself, not the size that was read.
    if (bytes.size() > bound.bytes) {
        return refused(path, Reason::TooLarge,
                       KeyedText{bound.tooLargeKey, {QString::number(bound.bytes)}});
    }
    return bytes;
}

} // namespace skarvion
