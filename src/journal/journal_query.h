#pragma once

// The SELECT of a journal listing: the entries a filter lets through, newest
// first, without their configurations. The journal's own listing and the
// window's table run the same statement.

#include "journal/journal_entry.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace skarvion {

// The columns of a listing, in this order.
enum class JournalColumn : int {
    Id,
    Time,
    Operation,
    Port,
    Device,
    Object,
    Result,
    File,
    Workstation,
    User,
};
inline constexpr int JournalColumnCount = 10;

struct JournalQueryText {
    QString sql;
    QVariantList values; // bound to the statement's placeholders in order
};

// `schemaVersion` is the version of the database being read: a database
// not migrated yet (one that may not be written) still lists.
JournalQueryText JournalListQuery(const JournalFilter& filter, int schemaVersion, int limit = 0);

// One entry with its configuration, which comes after the listing's columns.
JournalQueryText JournalEntryQuery(qint64 id, int schemaVersion);

// Prepares and runs the statement; false with the query's error on failure.
// A model over the rows needs a query it can move back in.
bool RunJournalQuery(QSqlQuery& query, const JournalQueryText& text, bool forwardOnly = true);

// The entry of the current row of a listing query.
JournalEntry JournalEntryFromRow(const QSqlQuery& query);

} // namespace skarvion
