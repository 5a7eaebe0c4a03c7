/*
 * Helpers for journal tests. SampleEntry builds a fully filled JournalEntry from an operation,
 * object, time and result. JournalFolder keeps a journal file and its settings inside a temporary
 * folder. RawConnection opens its own named Qt SQLite connection to a file, so a test can run SQL
 * on the file, such as taking a lock, beside the journal.
 */
#include "journal_fixtures.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace skarvion::testing {

// The file name and the configuration both embed object, so entries for different objects differ.
// Port and device are fixed, and the id keeps its default.
JournalEntry SampleEntry(JournalOperation operation, const QString& object, const QDateTime& time,
                         const QString& result) {
    JournalEntry entry;
    entry.time = time;
    entry.operation = operation;
    entry.port = QStringLiteral("/dev/ttyUSB0");
    entry.device = QStringLiteral("SK2050 v5.10");
    entry.object = object;
    entry.result = result;
    entry.file = QStringLiteral("site-%1.SK2050").arg(object);
    entry.configuration = QByteArray("{\"format\": \"skarvion-2050\", \"AccountNumber\": \"") +
                          object.toUtf8() + "\"}";
    return entry;
}

JournalFolder::JournalFolder() = default;

JournalSettings JournalFolder::settings() const {
    JournalSettings settings;
    settings.file = file();
    settings.waitMs = 200;
    return settings;
}

// The connection is registered under "raw-" plus the file path and opened once here. exec and
// value only look it up by that name.
RawConnection::RawConnection(const QString& file) : name_(QStringLiteral("raw-") + file) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(file);
    database.open();
}

// The temporary QSqlDatabase handle is gone by the time removeDatabase runs.
RawConnection::~RawConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool RawConnection::exec(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    return query.exec(sql);
}

// Returns an empty QVariant when the statement fails or yields no row.
QVariant RawConnection::value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    if (!query.exec(sql) || !query.next()) return {};
    return query.value(0);
}

} // namespace skarvion::testing
