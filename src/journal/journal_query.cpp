/*
 * Builds the SQL text and bound values for journal listings and single-entry reads, runs them, and
 * turns result rows into entries. Both statements start from one column list whose order matches
 * JournalColumn, so JournalEntryFromRow can read any row by enum position. A caller builds a
 * JournalQueryText, passes it to RunJournalQuery, then calls JournalEntryFromRow on each row.
 */
#include "journal/journal_query.h"

#include <QStringList>
#include <QTimeZone>

namespace skarvion {

namespace {

QString selectColumns(int schemaVersion, bool withConfiguration = false) {
    // Databases before version 2 have no workstation or user_name columns; empty strings under the
    // same names keep every later column at its JournalColumn index.
    const QString who = schemaVersion >= 2 ? QStringLiteral("workstation, user_name")
                                           : QStringLiteral("'' AS workstation, '' AS user_name");
    return QStringLiteral("SELECT id, recorded_at, operation, port, device, object_number, result, "
                          "file_name, ") +
           who + (withConfiguration ? QStringLiteral(", configuration") : QString()) +
           QStringLiteral(" FROM journal_entries");
}

} // namespace

JournalQueryText JournalListQuery(const JournalFilter& filter, int schemaVersion, int limit) {
    JournalQueryText text;
    QStringList conditions;
    // Each condition and its value are appended together, so the Nth placeholder matches the Nth
    // value: an object filter of "42" with Done gives WHERE object_number = ? AND result = ?,
    // bound to "42" and "done".
    const auto where = [&](const char* condition, const QVariant& value) {
        conditions << QLatin1String(condition);
        text.values << value;
    };
    if (filter.object) where("object_number = ?", *filter.object);
    // Bounds are bound as milliseconds since the epoch, the unit recorded_at is stored in.
    if (filter.since) where("recorded_at >= ?", filter.since->toMSecsSinceEpoch());
    if (filter.until) where("recorded_at <= ?", filter.until->toMSecsSinceEpoch());
    if (filter.operation) where("operation = ?", JournalOperationName(*filter.operation));
    if (filter.result == JournalResultFilter::Done) where("result = ?", JournalResultDone);
    if (filter.result == JournalResultFilter::Failed) where("result <> ?", JournalResultDone);

    text.sql = selectColumns(schemaVersion);
    if (!conditions.isEmpty()) text.sql += QStringLiteral(" WHERE ") + conditions.join(" AND ");
    // The id breaks ties between entries recorded in the same millisecond.
    text.sql += QStringLiteral(" ORDER BY recorded_at DESC, id DESC");
    // A limit of zero or less lists every match.
    if (limit > 0) text.sql += QStringLiteral(" LIMIT %1").arg(limit);
    return text;
}

JournalQueryText JournalEntryQuery(qint64 id, int schemaVersion) {
    return {selectColumns(schemaVersion, true) + QStringLiteral(" WHERE id = ?"), {id}};
}

bool RunJournalQuery(QSqlQuery& query, const JournalQueryText& text, bool forwardOnly) {
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(text.sql)) return false;
    for (const QVariant& value : text.values)
        query.addBindValue(value);
    return query.exec();
}

JournalEntry JournalEntryFromRow(const QSqlQuery& query) {
    const auto column = [&](JournalColumn c) { return query.value(static_cast<int>(c)); };
    JournalEntry entry;
    entry.id = column(JournalColumn::Id).toLongLong();
    entry.time =
        QDateTime::fromMSecsSinceEpoch(column(JournalColumn::Time).toLongLong(), QTimeZone::utc());
    entry.operation = JournalOperationFromName(column(JournalColumn::Operation).toString())
                          .value_or(JournalOperation::Read);
    entry.port = column(JournalColumn::Port).toString();
    entry.device = column(JournalColumn::Device).toString();
    entry.object = column(JournalColumn::Object).toString();
    entry.result = column(JournalColumn::Result).toString();
    entry.file = column(JournalColumn::File).toString();
    entry.workstation = column(JournalColumn::Workstation).toString();
    entry.user = column(JournalColumn::User).toString();
    return entry;
}

} // namespace skarvion
