/*
 * Finds and deletes the temporary files an interrupted atomic save left beside a project. A file
 * is removed only when it passes every test in turn: its name is the project's name, a dot and six
 * mixed-case letters; it is a regular file and not a link; it is at least LeftoverAgeSeconds old;
 * and its first bytes begin the project signature.
 */
#include "project/save_leftovers.h"

#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace skarvion {

namespace {

// Six letters with both cases, and not a capitalised word.
bool randomLetters(QStringView tail) {
    if (tail.size() != 6) return false;
    bool upper = false;
    bool lowerAfterFirst = false;
    bool upperAfterFirst = false;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const char16_t c = tail[i].unicode();
        const bool isUpper = c >= u'A' && c <= u'Z';
        const bool isLower = c >= u'a' && c <= u'z';
        if (!isUpper && !isLower) return false;
        upper = upper || isUpper;
        if (i > 0) {
            lowerAfterFirst = lowerAfterFirst || isLower;
            upperAfterFirst = upperAfterFirst || isUpper;
        }
    }
    // Needs an upper-case letter after the first position and a lower-case one too, so "backup",
    // "Backup" and "ABCDEF" fail while "aBcdEf" passes.
    return upper && lowerAfterFirst && upperAfterFirst;
}

// A killed save holds nothing yet or the beginning of a project file.
bool holdsProjectStart(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(static_cast<qint64>(std::strlen(ProjectSignature)));
    // An empty file reads an empty head, which every signature starts with, so it counts; a
    // shorter file counts when its bytes begin the signature.
    return QByteArray(ProjectSignature).startsWith(head);
}

} // namespace

bool IsSaveLeftoverName(const QString& projectName, const QString& name) {
    if (!name.startsWith(projectName + '.')) return false;
    return randomLetters(QStringView(name).mid(projectName.size() + 1));
}

QStringList RemoveSaveLeftovers(const QString& projectPath, const QDateTime& now) {
    const QFileInfo project(projectPath);
    const QDir folder = project.absoluteDir();
    QStringList removed;
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (!IsSaveLeftoverName(project.fileName(), entry.fileName())) continue;
        if (entry.isSymLink() || !entry.isFile()) continue;
        // secsTo is negative for a file modified after `now`, so such a file is kept as well.
        if (entry.lastModified().secsTo(now) < LeftoverAgeSeconds) continue;
        if (!holdsProjectStart(entry.filePath())) continue;
        if (QFile::remove(entry.filePath())) removed << entry.filePath();
    }
    return removed;
}

} // namespace skarvion
