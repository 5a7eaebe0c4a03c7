#include "project/atomic_save.h"

#include "project/reserved_file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <utility>

namespace skarvion {

namespace {

// A refusal in the system's words.
Failure refused(const QString& path, const QString& systemText) {
    return Failure{{}, path, {}, systemText};
}

// A refusal in the program's words.
Failure refused(const QString& path, KeyedText why) {
    return Failure{{}, path, {}, {}, std::move(why)};
}

Failure refused(const QString& path, const char* key, const QStringList& arguments = {}) {
    return refused(path, KeyedText{key, arguments});
}

QString nativeFolder(const QFileInfo& folder) {
    return QDir::toNativeSeparators(folder.filePath());
}

// Why the bytes did not get through. A write cut short by a full disk leaves
// the system no error to describe.
Failure writeFailure(const QString& path, const QString& systemText) {
    if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
        return refused(path, "FILE_ERR_WRITE_INCOMPLETE");
    return refused(path, systemText);
}

// The file a save to `path` ends up in: a symbolic link is followed to the
// file it names, which the save replaces while the link stays.
QFileInfo finalTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isSymLink() && target.exists()) return QFileInfo(target.canonicalFilePath());
    return target;
}

// A terminal, a named pipe or a device takes the bytes where it is; putting a
// regular file in its place would break whatever reads it.
Status writeThrough(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refused(path, file.errorString());
    if (file.write(bytes) != bytes.size()) return writeFailure(path, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError) return writeFailure(path, file.errorString());
    return {};
}

} // namespace

Status CheckOutputTarget(const QString& path) {
    if (const auto problem = DeviceNameProblem(path)) return refused(path, *problem);
    const QFileInfo target = finalTarget(path);
    if (target.isDir()) return refused(path, "FILE_ERR_FOLDER");
    if (target.exists() && !target.isFile()) {
        if (target.isWritable()) return {};
        return refused(path, "FILE_ERR_PERMISSION");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) return refused(path, "FILE_ERR_NO_FOLDER", {nativeFolder(folder)});
    if (!folder.isDir()) return refused(path, "FILE_ERR_NOT_A_FOLDER", {nativeFolder(folder)});
    if (target.exists() && !target.isWritable()) return refused(path, "FILE_ERR_PERMISSION");
    // A trial file tells what permissions alone do not: a read-only disk, or
    // a folder that refuses even the administrator.
    QTemporaryFile trial(folder.filePath() + QStringLiteral("/.skarvion-XXXXXX"));
    if (!trial.open()) {
        return refused(path, "FILE_ERR_FOLDER_REFUSES",
                       {nativeFolder(folder), trial.errorString()});
    }
    return {};
}

Status SaveAtomically(const QString& path, const QByteArray& bytes) {
    if (const auto problem = DeviceNameProblem(path)) return refused(path, *problem);
    const QFileInfo target = finalTarget(path);
    if (target.isDir()) return refused(path, "FILE_ERR_FOLDER");
    if (target.exists() && !target.isFile()) return writeThrough(path, bytes);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The folder's own trouble says more than the system's "No such file".
        if (const Status usable = CheckOutputTarget(path); !usable.ok()) return usable;
        return refused(path, file.errorString());
    }
    // Flushed before the commit: commit() itself misses a flush that wrote
    // only part of the file, and would put the cut file in place of the old.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return writeFailure(path, file.errorString());
    return {};
}

} // namespace skarvion
