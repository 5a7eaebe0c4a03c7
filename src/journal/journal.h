#pragma once

// The journal of device operations in a database: recording, listing and
// reading entries. A journal that cannot be opened, is held by another
// program or is damaged answers with a status and never throws or waits long,
// so a device operation goes on without it; a damaged file is never replaced.

#include "journal/journal_entry.h"
#include "journal/journal_settings.h"
#include "journal/journal_status.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace skarvion {

struct JournalListing {
    JournalResult result;
    std::vector<JournalEntry> entries;
};

struct JournalEntryRead {
    JournalResult result;
    std::optional<JournalEntry> entry; // empty when no entry has the id
};

class Journal {
  public:
    explicit Journal(JournalSettings settings, JournalPasswordPrompt prompt = {});
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens the database, creating the SQLite file (readable by its owner
    // only) on first use, and brings its tables up to date. Later calls
    // return at once while the database stays open.
    JournalResult open();

    // Adds an entry. The time is now when the entry has none, the workstation
    // and the user are this machine's and this account's when empty. On
    // success the entry's id is set.
    JournalResult record(JournalEntry& entry);

    // The entries a filter lets through, newest first, without their
    // configurations. A journal that does not exist yet lists nothing; one
    // that may not be written still lists.
    JournalListing list(const JournalFilter& filter = {}, int limit = 0);

    // One entry with its configuration.
    JournalEntryRead entry(qint64 id);

    // Opens the journal for listing: a journal that does not exist yet is
    // not made (schemaVersion() stays 0), one that may not be written still
    // opens.
    JournalResult openToRead();

    // The open connection, for models over the entries; the schema version
    // the listing statements are written for.
    QSqlDatabase database() const;
    int schemaVersion() const { return version_; }

    // The file or the server and database, to name the journal in messages.
    QString location() const;

  private:
    JournalResult connect();
    JournalResult connectSqlite(QSqlDatabase& database);
    JournalResult connectPostgreSql(QSqlDatabase& database);
    QString sqliteFile() const;

    JournalSettings settings_;
    JournalPasswordPrompt prompt_;
    QString connectionName_;
    std::optional<QString> password_; // for this session only
    bool connected_ = false;
    bool migrated_ = false;
    int version_ = 0;
};

// The workstation and the user recorded with entries.
QString JournalWorkstation();
QString JournalUser();

} // namespace skarvion
