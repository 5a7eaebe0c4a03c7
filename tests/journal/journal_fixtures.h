#pragma once

// Journals in temporary folders and entries to put in them.

#include "journal/journal.h"

#include <QTemporaryDir>

namespace skarvion::testing {

// An entry of `operation` on `object` at `time`, with a small configuration.
JournalEntry SampleEntry(JournalOperation operation, const QString& object, const QDateTime& time,
                         const QString& result = QStringLiteral("done"));

class JournalFolder {
  public:
    JournalFolder();
    QString file() const { return folder_.filePath(QStringLiteral("journal.sqlite")); }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // SQLite settings for file(), waiting only briefly for a held database.
    JournalSettings settings() const;

  private:
    QTemporaryDir folder_;
};

// A second connection to an SQLite file, for holding it or changing it
// behind the journal's back.
class RawConnection {
  public:
    explicit RawConnection(const QString& file);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool exec(const QString& sql);
    QVariant value(const QString& sql); // the first column of the first row

  private:
    QString name_;
};

} // namespace skarvion::testing
