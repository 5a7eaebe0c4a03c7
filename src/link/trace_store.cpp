/*
 * Keeps operation traces as files in one folder. Each name holds an eight-digit sequence number, a
 * UTC stamp and the operation, so name order is the order the traces were kept. keep writes the
 * new file atomically and then removes the oldest files beyond Kept.
 */
#include "link/trace_store.h"

#include "project/atomic_save.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace skarvion {

namespace {

const QString Suffix = QStringLiteral(".trace.txt");
constexpr int SequenceDigits = 8;

} // namespace

TraceStore::TraceStore(QString folder) : folder_(std::move(folder)) {}

QStringList TraceStore::files() const {
    // Names begin with a sequence number, so their order is the order they were kept in.
    QStringList names = QDir(folder_).entryList({"*" + Suffix}, QDir::Files, QDir::Name);
    for (QString& name : names)
        name = QDir(folder_).filePath(name);
    return names;
}

QString TraceStore::keep(const std::string& trace, const QString& operation) {
    if (!QDir().mkpath(folder_)) return {};
    QStringList kept = files();
    const int sequence =
        kept.isEmpty() ? 1 : QFileInfo(kept.last()).fileName().left(SequenceDigits).toInt() + 1;
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString path = QDir(folder_).filePath(
        QString("%1-%2-%3").arg(sequence, SequenceDigits, 10, QChar('0')).arg(stamp, operation) +
        Suffix);
    if (!SaveAtomically(path, QByteArray::fromStdString(trace)).ok()) return {};
    // The list is read again after writing so the new file counts; with Kept at 20 and 21 files,
    // the first one is removed.
    kept = files();
    while (kept.size() > Kept)
        QFile::remove(kept.takeFirst());
    return path;
}

} // namespace skarvion
