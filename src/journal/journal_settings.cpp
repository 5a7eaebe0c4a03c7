/*
 * Reads and writes where the journal is kept among the preferences, and finds the default SQLite
 * file. Each setting has its own preference key. ReadJournalSettings falls back to the defaults
 * for absent values, and WriteJournalSettings writes every key back. Neither function touches
 * waitMs.
 */
#include "journal/journal_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace skarvion {

namespace {

const QString BackendKey = QStringLiteral("JournalDatabase");
const QString FileKey = QStringLiteral("JournalFile");
const QString HostKey = QStringLiteral("JournalHost");
const QString PortKey = QStringLiteral("JournalPort");
const QString NameKey = QStringLiteral("JournalName");
const QString UserKey = QStringLiteral("JournalUser");

const QString PostgreSqlName = QStringLiteral("postgresql");
const QString SqliteName = QStringLiteral("sqlite");

// Sets the program's organisation and application names while the data
// location is looked up, and puts back whatever the running program had.
class ProgramNames {
  public:
    // Saves the running names before setting fixed ones; the destructor puts the saved names back
    // when the object goes out of scope.
    ProgramNames()
        : organisation_(QCoreApplication::organizationName()),
          application_(QCoreApplication::applicationName()) {
        QCoreApplication::setOrganizationName(QStringLiteral("KORMAST"));
        QCoreApplication::setApplicationName(QStringLiteral("zirid5_10"));
    }
    ~ProgramNames() {
        QCoreApplication::setOrganizationName(organisation_);
        QCoreApplication::setApplicationName(application_);
    }
    ProgramNames(const ProgramNames&) = delete;
    ProgramNames& operator=(const ProgramNames&) = delete;

  private:
    QString organisation_;
    QString application_;
};

} // namespace

QString DefaultJournalFile() {
    // The names must stay set until writableLocation returns, since the application data location
    // is derived from them.
    const ProgramNames names;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("journal.sqlite"));
}

JournalSettings ReadJournalSettings(const Preferences& preferences) {
    JournalSettings settings;
    // Only the exact word postgresql selects PostgreSQL; an absent value or any other word leaves
    // SQLite.
    if (preferences.readString(BackendKey).value_or(SqliteName) == PostgreSqlName)
        settings.backend = JournalBackend::PostgreSQL;
    settings.file = preferences.readString(FileKey).value_or(QString());
    settings.host = preferences.readString(HostKey).value_or(QString());
    // An absent port keeps 5432.
    settings.port = preferences.readInteger(PortKey).value_or(settings.port);
    settings.database = preferences.readString(NameKey).value_or(QString());
    settings.user = preferences.readString(UserKey).value_or(QString());
    return settings;
}

void WriteJournalSettings(const JournalSettings& settings, Preferences& preferences) {
    preferences.writeString(
        BackendKey, settings.backend == JournalBackend::PostgreSQL ? PostgreSqlName : SqliteName);
    preferences.writeString(FileKey, settings.file);
    preferences.writeString(HostKey, settings.host);
    preferences.writeInteger(PortKey, settings.port);
    preferences.writeString(NameKey, settings.database);
    preferences.writeString(UserKey, settings.user);
}

} // namespace skarvion
