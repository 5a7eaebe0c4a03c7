/*
 * Fills a read-only SQL model with the journal's listing query and turns its raw columns into text
 * for the view. show opens the journal for reading, runs the query built from the filter and the
 * schema version, and passes the finished query to the model. data then converts stored times,
 * operation names and result keys for display, and headerData gives the column captions in the
 * current language.
 */
#include "journal/journal_table_model.h"

#include "journal/journal_query.h"
#include "journal/journal_sql.h"

#include <QSqlError>
#include <QTimeZone>

#include <array>

namespace skarvion {

namespace {

// One caption key per column, in the order of JournalColumn; headerData indexes it by section.
constexpr std::array<const char*, JournalColumnCount> ColumnKeys{
    "JOURNAL_COL_ID",          "JOURNAL_COL_TIME",   "JOURNAL_COL_OPERATION", "JOURNAL_COL_PORT",
    "JOURNAL_COL_DEVICE",      "JOURNAL_COL_OBJECT", "JOURNAL_COL_RESULT",    "JOURNAL_COL_FILE",
    "JOURNAL_COL_WORKSTATION", "JOURNAL_COL_USER",
};

} // namespace

JournalTableModel::JournalTableModel(const LanguageTexts& texts, QObject* parent)
    : QSqlQueryModel(parent), texts_(texts) {}

JournalResult JournalTableModel::show(Journal& journal, const JournalFilter& filter) {
    // The old rows are dropped first, so a failure leaves an empty table rather than the previous
    // listing.
    clear();
    const JournalResult opened = journal.openToRead();
    // With schema version 0 no query runs and the successful open result is returned, which leaves
    // the table empty.
    if (!opened.ok() || journal.schemaVersion() == 0) return opened;
    QSqlDatabase database = journal.database();
    QSqlQuery query(database);
    if (!RunJournalQuery(query, JournalListQuery(filter, journal.schemaVersion()), false))
        return JournalFailure(database, query.lastError());
    setQuery(std::move(query));
    // setQuery keeps its own error in lastError, which is checked apart from the error of the
    // exec.
    if (lastError().isValid()) return JournalFailure(database, lastError());
    return JournalResult::success();
}

qint64 JournalTableModel::entryId(int row) const {
    return QSqlQueryModel::data(index(row, static_cast<int>(JournalColumn::Id))).toLongLong();
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
    const QVariant value = QSqlQueryModel::data(index, role);
    // Only the display role is converted; every other role gives the stored value unchanged.
    if (role != Qt::DisplayRole) return value;
    switch (static_cast<JournalColumn>(index.column())) {
    case JournalColumn::Time:
        // Times are stored as UTC milliseconds since the epoch; for example, 0 shows as 1970-01-01
        // 00:00:00 at UTC and is shifted by the local offset elsewhere.
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), QTimeZone::utc())
            .toLocalTime()
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case JournalColumn::Operation:
        // Any operation name that does not map to a write is shown as a read.
        return uiText(texts_, JournalOperationFromName(value.toString()) == JournalOperation::Write
                                  ? "JOURNAL_OP_WRITE"
                                  : "JOURNAL_OP_READ");
    case JournalColumn::Result: {
        const QString result = value.toString();
        if (result == QLatin1String(JournalResultDone))
            return uiText(texts_, "JOURNAL_RESULT_DONE");
        // A failed result is looked up as a language key, and the raw stored string is shown when
        // that lookup gives empty text.
        const QString step = uiText(texts_, result.toStdString()).trimmed();
        return step.isEmpty() ? result : step;
    }
    default:
        return value;
    }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the known columns keep the base class's header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= JournalColumnCount)
        return QSqlQueryModel::headerData(section, orientation, role);
    return uiText(texts_, ColumnKeys[static_cast<std::size_t>(section)]);
}

} // namespace skarvion
