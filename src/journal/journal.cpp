/*
 * Records and reads journal entries in an SQLite file or a PostgreSQL database, through a Qt SQL
 * connection of its own that each Journal registers under a unique name. Work is done lazily in
 * order: connect() opens the connection, open() also brings the schema up to date once per object,
 * and record() writes one entry in a transaction. list() and entry() use openToRead(), which
 * reports an empty journal when the SQLite file does not exist yet and, when the schema cannot be
 * updated but the status still allows reading, reads the schema version without changing it. Each
 * entry's configuration is stored compressed.
 */
#include "journal/journal.h"

#include "journal/journal_query.h"
#include "journal/journal_schema.h"
#include "journal/journal_sql.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSysInfo>

namespace skarvion {

namespace {

// A server that does not answer within this many seconds is unavailable.
constexpr int ConnectTimeoutSeconds = 3;

// The atomic counter gives every Journal a different connection name, even when they are made on
// different threads, so two journals never share one registered connection.
QString newConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("skarvion-journal-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Creates an empty file that only its owner may read and write; SQLite gives
// its write-ahead log and index files the same rights.
JournalResult createPrivateFile(const QString& path) {
    // Missing directories are created first; NewOnly makes the open fail if the file appeared in
    // the meantime, instead of truncating it.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return {JournalStatus::Unavailable, info.absolutePath()};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {JournalStatus::Unavailable, path + QStringLiteral(": ") + file.errorString()};
    return JournalResult::success();
}

// Texts are bound as texts even when empty: a null QString would be NULL.
QVariant textValue(const QString& text) {
    // A null QString becomes an empty string, so the column stores '' rather than NULL.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

bool isAuthenticationFailure(const QSqlError& error) {
    // A failure counts as an authentication failure when the database or driver text contains
    // "password", in any case.
    const QString text = error.databaseText() + error.driverText();
    return text.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// A status that still lets the entries be read.
bool readable(JournalStatus status) {
    // These statuses still allow reading the entries.
    return status == JournalStatus::ReadOnly || status == JournalStatus::Locked ||
           status == JournalStatus::Newer;
}

} // namespace

QString JournalWorkstation() {
    return QSysInfo::machineHostName();
}

QString JournalUser() {
    // The first non-empty of USER, USERNAME and LOGNAME names the user; when all are empty, the
    // name of the home directory is used.
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString user = qEnvironmentVariable(variable);
        if (!user.isEmpty()) return user;
    }
    return QDir::home().dirName();
}

Journal::Journal(JournalSettings settings, JournalPasswordPrompt prompt)
    : settings_(std::move(settings)), prompt_(std::move(prompt)),
      connectionName_(newConnectionName()) {}

Journal::~Journal() {
    // The connection is closed before it is removed; passing false to database() fetches it
    // without opening it.
    if (!QSqlDatabase::contains(connectionName_)) return;
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Journal::database() const {
    return QSqlDatabase::database(connectionName_, false);
}

QString Journal::sqliteFile() const {
    // An empty file setting means the default journal file.
    return settings_.file.isEmpty() ? DefaultJournalFile() : settings_.file;
}

QString Journal::location() const {
    // For SQLite the file path in native separators, otherwise user@host:port/database.
    if (settings_.backend == JournalBackend::SQLite) return QDir::toNativeSeparators(sqliteFile());
    return QStringLiteral("%1@%2:%3/%4")
        .arg(settings_.user, settings_.host)
        .arg(settings_.port)
        .arg(settings_.database);
}

// A connection already made is reused. A missing driver is reported with its name. On failure the
// connection is closed and connected_ stays false, so the next call tries again.
JournalResult Journal::connect() {
    if (connected_) return JournalResult::success();
    const bool sqlite = settings_.backend == JournalBackend::SQLite;
    const QString driver = QLatin1String(sqlite ? SqliteDriver : PostgreSqlDriver);
    if (!QSqlDatabase::isDriverAvailable(driver))
        return {JournalStatus::Unavailable, QStringLiteral("Qt SQL driver %1").arg(driver)};
    QSqlDatabase database = QSqlDatabase::contains(connectionName_)
                                ? QSqlDatabase::database(connectionName_, false)
                                : QSqlDatabase::addDatabase(driver, connectionName_);
    const JournalResult result = sqlite ? connectSqlite(database) : connectPostgreSql(database);
    connected_ = result.ok();
    if (!connected_) database.close();
    return result;
}

JournalResult Journal::connectSqlite(QSqlDatabase& database) {
    const QString path = sqliteFile();
    if (!QFileInfo::exists(path)) {
        if (JournalResult created = createPrivateFile(path); !created.ok()) return created;
    }
    database.setDatabaseName(path);
    // Another writer's lock is waited for up to settings_.waitMs milliseconds before a statement
    // fails.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(settings_.waitMs));
    if (!database.open()) return JournalFailure(database, database.lastError());
    // Reading the schema tells a file that is no database from a good one
    // before anything is written to it.
    if (JournalResult probe = RunStatement(database, QStringLiteral("SELECT count(*) FROM "
                                                                    "sqlite_master"));
        !probe.ok())
        return probe;
    // The write-ahead log lets the window list entries while another program
    // records one. A file that may not be written keeps its mode.
    const JournalResult wal = RunStatement(database, QStringLiteral("PRAGMA journal_mode=WAL"));
    // Only a Damaged status from the WAL statement fails the connection; any other failure keeps
    // the file's current mode.
    return wal.status == JournalStatus::Damaged ? wal : JournalResult::success();
}

JournalResult Journal::connectPostgreSql(QSqlDatabase& database) {
    database.setHostName(settings_.host);
    database.setPort(settings_.port);
    database.setDatabaseName(settings_.database);
    database.setUserName(settings_.user);
    database.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds));
    // The password from the environment variable, when set, replaces any password kept from
    // earlier.
    const QString fromEnvironment = qEnvironmentVariable(JournalPasswordVariable);
    if (!fromEnvironment.isEmpty()) password_ = fromEnvironment;
    if (password_) database.setPassword(*password_);
    if (database.open()) return JournalResult::success();
    // Without a password the client library may find one of its own; when
    // the server still wants one, the user is asked once.
    if (!password_ && prompt_ && isAuthenticationFailure(database.lastError())) {
        password_ = prompt_(settings_);
        // A cancelled prompt leaves an empty password that is kept, so later connects do not ask
        // again.
        if (!password_) password_ = QString();
        database.setPassword(*password_);
        if (database.open()) return JournalResult::success();
    }
    // The server's message, trimmed, explains the failure.
    return {JournalStatus::Unavailable, database.lastError().databaseText().trimmed()};
}

// The schema is brought up to date only once per Journal; its version is kept for the queries.
JournalResult Journal::open() {
    if (JournalResult connected = connect(); !connected.ok()) return connected;
    if (migrated_) return JournalResult::success();
    QSqlDatabase database = this->database();
    const SchemaState state = MigrateJournal(database);
    if (!state.result.ok()) return state.result;
    migrated_ = true;
    version_ = state.version;
    return JournalResult::success();
}

JournalResult Journal::openToRead() {
    if (migrated_) return JournalResult::success();
    if (settings_.backend == JournalBackend::SQLite && !QFileInfo::exists(sqliteFile())) {
        version_ = 0; // nothing recorded yet: nothing to create
        return JournalResult::success();
    }
    const JournalResult opened = open();
    // Success, an unreadable status and a failed connection are all returned as they are;
    // otherwise the schema version is read without being changed.
    if (opened.ok() || !readable(opened.status) || !connected_) return opened;
    QSqlDatabase database = this->database();
    const SchemaState state = JournalSchemaOf(database);
    if (!state.result.ok()) return state.result;
    version_ = state.version;
    return JournalResult::success();
}

// A missing time (UTC now), workstation or user is filled into the caller's entry before writing.
// The insert runs between BeginWrite and CommitWrite and is rolled back when it fails; entry.id is
// set only after the commit succeeds.
JournalResult Journal::record(JournalEntry& entry) {
    if (JournalResult opened = open(); !opened.ok()) return opened;
    if (!entry.time.isValid()) entry.time = QDateTime::currentDateTimeUtc();
    if (entry.workstation.isEmpty()) entry.workstation = JournalWorkstation();
    if (entry.user.isEmpty()) entry.user = JournalUser();

    QSqlDatabase database = this->database();
    if (JournalResult begun = BeginWrite(database); !begun.ok()) return begun;
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "INSERT INTO journal_entries (recorded_at, operation, port, device, object_number, result, "
        "file_name, workstation, user_name, configuration) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values are bound in the order of the column list above; the configuration is compressed
    // with qCompress.
    for (const QVariant& value :
         {QVariant(entry.time.toMSecsSinceEpoch()), QVariant(JournalOperationName(entry.operation)),
          textValue(entry.port), textValue(entry.device), textValue(entry.object),
          textValue(entry.result), textValue(entry.file), textValue(entry.workstation),
          textValue(entry.user), QVariant(qCompress(entry.configuration))})
        query.addBindValue(value);
    if (!query.exec()) {
        const JournalResult failure = JournalFailure(database, query.lastError());
        RollBack(database);
        return failure;
    }
    // The new row's id is read before the query is finished and the write committed.
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    if (JournalResult committed = CommitWrite(database); !committed.ok()) return committed;
    entry.id = id;
    return JournalResult::success();
}

JournalListing Journal::list(const JournalFilter& filter, int limit) {
    JournalListing listing;
    listing.result = openToRead();
    // A version of 0 means nothing is recorded yet: the listing is empty and its result ok.
    if (!listing.result.ok() || version_ == 0) return listing;
    QSqlDatabase database = this->database();
    QSqlQuery query(database);
    if (!RunJournalQuery(query, JournalListQuery(filter, version_, limit))) {
        listing.result = JournalFailure(database, query.lastError());
        return listing;
    }
    while (query.next())
        listing.entries.push_back(JournalEntryFromRow(query));
    // An error while stepping through the rows is reported along with the entries read before it.
    if (query.lastError().isValid()) listing.result = JournalFailure(database, query.lastError());
    return listing;
}

JournalEntryRead Journal::entry(qint64 id) {
    JournalEntryRead read;
    read.result = openToRead();
    if (!read.result.ok() || version_ == 0) return read;
    QSqlDatabase database = this->database();
    QSqlQuery query(database);
    if (!RunJournalQuery(query, JournalEntryQuery(id, version_))) {
        read.result = JournalFailure(database, query.lastError());
        return read;
    }
    // With no row and no error, the result stays ok and no entry is set.
    if (!query.next()) {
        if (query.lastError().isValid()) read.result = JournalFailure(database, query.lastError());
        return read;
    }
    JournalEntry entry = JournalEntryFromRow(query);
    // The stored configuration is the column after the ones JournalEntryFromRow reads.
    const QByteArray stored = query.value(JournalColumnCount).toByteArray();
    entry.configuration = qUncompress(stored);
    // qUncompress gives empty data for a value it cannot decompress, so a non-empty stored value
    // that yields nothing is reported as Damaged; the entry is still returned.
    if (!stored.isEmpty() && entry.configuration.isEmpty())
        read.result = {JournalStatus::Damaged, QStringLiteral("entry %1").arg(id)};
    read.entry = std::move(entry);
    return read;
}

} // namespace skarvion
