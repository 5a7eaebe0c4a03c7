// The journal on a shared PostgreSQL database, against a throw-away server
// started for these tests on the loopback (initdb and pg_ctl in a temporary
// folder). Without the server programs the tests are skipped with a message.
// The server refuses to run as root, so under root it runs as `nobody`.

#include "journal/journal.h"
#include "journal/journal_schema.h"

#include "journal_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using namespace skarvion;
using skarvion::testing::SampleEntry;

namespace {

// Password of the server's superuser: written to the password file for initdb and handed to the
// journal through the environment.
const QString Password = QStringLiteral("throw-away secret");
const QString Account = QStringLiteral("skarvion");

// Tries the version folders in reverse name order and returns the first bin that has both initdb
// and pg_ctl; empty when there is none.
QString serverPrograms() {
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::reverse(versions.begin(), versions.end());
    for (const QString& version : versions) {
        const QString bin = root.filePath(version + QStringLiteral("/bin"));
        if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/pg_ctl")) return bin;
    }
    return {};
}

// A port on the loopback that nothing listens on just now.
int freePort() {
    // Binding to port 0 lets the kernel choose a free port, which getsockname reads back. When
    // bind fails the answer is 0.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

class ThrowAwayServer {
  public:
    // Starts the server; the reason when it cannot.
    QString start() {
        // Each failure returns a reason instead of throwing, so the suite can skip every test with
        // that reason.
        bin_ = serverPrograms();
        if (bin_.isEmpty())
            return "no PostgreSQL server programs in /usr/lib/postgresql (Debian package "
                   "postgresql)";
        if (!folder_.isValid()) return "no temporary folder";
        data_ = folder_.filePath("data");
        const QString passwordFile = folder_.filePath("password");
        QFile file(passwordFile);
        if (!file.open(QIODevice::WriteOnly)) return "cannot write the password file";
        file.write(Password.toUtf8());
        file.close();
        // Under root this must come before initdb, which then runs as `nobody` and must own the
        // data folder and read the password file.
        if (const QString why = prepareAccount(passwordFile); !why.isEmpty()) return why;

        // scram-sha-256 makes every connection give the password; --no-sync saves time on a
        // throw-away cluster.
        if (!run(bin_ + "/initdb", {"-D", data_, "-U", Account, "--auth=scram-sha-256",
                                    "--pwfile=" + passwordFile, "-E", "UTF8", "--no-sync"}))
            return "initdb failed: " + output_;
        port_ = freePort();
        // -k puts the server's Unix socket in the data folder, and the server listens only on the
        // loopback.
        const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 "
                                               "-c fsync=off")
                                    .arg(port_)
                                    .arg(data_);
        // -w waits until the server takes connections, for up to 60 seconds.
        if (!run(bin_ + "/pg_ctl", {"-D", data_, "-l", data_ + "/server.log", "-w", "-t", "60",
                                    "-o", options, "start"}))
            return "pg_ctl start failed: " + output_;
        // Lets the destructor stop only a server that this object started.
        started_ = true;
        return {};
    }

    ~ThrowAwayServer() {
        // An immediate stop does not wait for clients to leave. folder_ is destroyed after this
        // body runs, so the server is stopped before its folder is removed.
        if (started_) run(bin_ + "/pg_ctl", {"-D", data_, "-m", "immediate", "-w", "stop"});
    }

    int port() const { return port_; }

    JournalSettings settings(const QString& database = "postgres") const {
        JournalSettings settings;
        settings.backend = JournalBackend::PostgreSQL;
        settings.host = "127.0.0.1";
        settings.port = port_;
        settings.database = database;
        settings.user = Account;
        return settings;
    }

  private:
    // Under root the data folder belongs to `nobody`, which runs the server.
    QString prepareAccount(const QString& passwordFile) {
        // Only root needs another account; for anyone else nothing changes.
        if (::geteuid() != 0) return {};
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) return "running as root and there is no account `nobody` to run the server";
        if (!QFile::exists("/usr/sbin/runuser") && !QFile::exists("/sbin/runuser"))
            return "running as root and runuser is missing";
        // Others get read and search rights on the temporary folder, so `nobody` can reach the
        // data folder and password file inside it.
        QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) |
                                                  QFileDevice::ExeOther | QFileDevice::ReadOther);
        QDir().mkpath(data_);
        if (::chown(QFile::encodeName(data_).constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
            ::chown(QFile::encodeName(passwordFile).constData(), nobody->pw_uid, nobody->pw_gid) !=
                0)
            return "cannot give the data folder to `nobody`";
        runAs_ = true;
        return {};
    }

    // Under root the command becomes "runuser -u nobody -- program arguments".
    bool run(const QString& program, QStringList arguments) {
        QProcess process;
        if (runAs_) {
            arguments.prepend(program);
            arguments = QStringList{"-u", "nobody", "--"} + arguments;
            process.start("runuser", arguments);
        } else {
            process.start(program, arguments);
        }
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Waits up to two minutes. The output is kept for the failure message, and only a normal
        // exit with code 0 counts as success.
        const bool finished = process.waitForFinished(120000);
        output_ = QString::fromLocal8Bit(process.readAll()).trimmed();
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // QTemporaryDir removes its folder and everything in it when destroyed.
    QTemporaryDir folder_;
    QString bin_;
    QString data_;
    QString output_;
    int port_ = 0;
    bool runAs_ = false;
    bool started_ = false;
};

QDateTime at(int day) {
    return QDateTime(QDate(2026, 5, day), QTime(9, 0), QTimeZone::utc());
}

class PostgreSqlJournalTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite. PGPASSWORD is cleared so that libpq cannot take the password
    // from it instead of from the journal.
    static void SetUpTestSuite() {
        qunsetenv("PGPASSWORD");
        if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
            skipReason_ = "the PostgreSQL driver of Qt SQL is not installed (libqt6sql6-psql)";
            return;
        }
        server_ = std::make_unique<ThrowAwayServer>();
        skipReason_ = server_->start();
        // On failure the server is dropped and skipReason_ keeps the reason; every test's SetUp
        // then skips with it.
        if (!skipReason_.isEmpty()) server_.reset();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        if (!skipReason_.isEmpty()) GTEST_SKIP() << skipReason_.toStdString();
        // Each test gets the password through the journal's variable, and TearDown removes it
        // again.
        qputenv(JournalPasswordVariable, Password.toUtf8());
    }
    void TearDown() override { qunsetenv(JournalPasswordVariable); }

    // A new database on the server for one test.
    static QString createDatabase(const QString& name) {
        // Connects to the default "postgres" database as superuser. The name is returned so the
        // call can be passed straight to settings().
        Journal admin(server_->settings());
        EXPECT_TRUE(admin.open().ok());
        QSqlQuery query(admin.database());
        EXPECT_TRUE(query.exec("CREATE DATABASE " + name));
        return name;
    }

    // Static so that one server serves every test of the suite.
    static inline std::unique_ptr<ThrowAwayServer> server_;
    static inline QString skipReason_;
};

TEST_F(PostgreSqlJournalTest, TwoWorkstationsShareOneJournal) {
    const JournalSettings settings = server_->settings(createDatabase("shared_journal"));
    // Two Journal objects on the same settings stand for two workstations sharing the database.
    Journal first(settings);
    Journal second(settings);
    JournalEntry written = SampleEntry(JournalOperation::Write, "4711", at(1));
    written.workstation = "bench-1";
    // NUL and 0xff bytes check that the configuration is stored and read back as binary, not text.
    written.configuration = QByteArray(5000, '\0') + "binary \xff\x01 bytes";
    ASSERT_TRUE(first.record(written).ok());
    JournalEntry read = SampleEntry(JournalOperation::Read, "4711", at(2), "F2_ERR_READ");
    read.workstation = "bench-2";
    const JournalResult recorded = second.record(read);
    ASSERT_TRUE(recorded.ok()) << recorded.detail.toStdString();
    JournalEntry other = SampleEntry(JournalOperation::Write, "0815", at(3));
    ASSERT_TRUE(first.record(other).ok());
    EXPECT_EQ(first.schemaVersion(), JournalSchemaVersion);

    const JournalListing listing = second.list({.object = "4711"});
    ASSERT_TRUE(listing.result.ok()) << listing.result.detail.toStdString();
    ASSERT_EQ(listing.entries.size(), 2u);
    // The newest entry of object 4711 is the read from the second workstation, on day 2.
    EXPECT_EQ(listing.entries[0].id, read.id);
    EXPECT_EQ(listing.entries[0].workstation, "bench-2");
    EXPECT_EQ(listing.entries[0].result, "F2_ERR_READ");
    EXPECT_EQ(listing.entries[1].workstation, "bench-1");
    EXPECT_EQ(listing.entries[1].time, at(1));
    // Only the entry of object 0815 is on or after day 3.
    EXPECT_EQ(second.list({.since = at(3)}).entries.size(), 1u);
    EXPECT_EQ(second.list({.result = JournalResultFilter::Failed}).entries.size(), 1u);
    EXPECT_EQ(second.entry(written.id).entry->configuration, written.configuration);
}

TEST_F(PostgreSqlJournalTest, FirstSchemaIsMigrated) {
    const QString name = createDatabase("old_journal");
    {
        Journal old(server_->settings(name));
        ASSERT_TRUE(old.open().ok()); // brings it to the latest version: start again from 1
        QSqlDatabase database = old.database();
        QSqlQuery query(database);
        // The table is dropped and the version row deleted, so MigrateJournal can rebuild the
        // schema only up to version 1.
        ASSERT_TRUE(query.exec("DROP TABLE journal_entries"));
        ASSERT_TRUE(query.exec("DELETE FROM journal_schema"));
        ASSERT_TRUE(MigrateJournal(database, 1).result.ok());
        // One row in the first schema's columns, recorded at time 0.
        ASSERT_TRUE(query.exec("INSERT INTO journal_entries (recorded_at, operation, port, device, "
                               "object_number, result, file_name) VALUES (0, 'read', 'COM1', '', "
                               "'1', 'done', '')"));
    }
    Journal journal(server_->settings(name));
    JournalEntry entry = SampleEntry(JournalOperation::Write, "1", at(1));
    ASSERT_TRUE(journal.record(entry).ok());
    EXPECT_EQ(journal.schemaVersion(), JournalSchemaVersion);
    // The old row and the new one are both listed for object "1".
    EXPECT_EQ(journal.list({.object = "1"}).entries.size(), 2u);
}

TEST_F(PostgreSqlJournalTest, PasswordIsAskedWhenTheEnvironmentHasNone) {
    // Without the variable the journal has to ask through the callback.
    qunsetenv(JournalPasswordVariable);
    struct Case {
        std::optional<QString> answer;
        JournalStatus expected;
    };
    const Case cases[] = {
        {Password, JournalStatus::Ok},
        {QString("wrong"), JournalStatus::Unavailable},
        {std::nullopt, JournalStatus::Unavailable},
    };
    // Each case gives one answer: the right password, a wrong one, or no answer at all.
    for (const Case& c : cases) {
        int asked = 0;
        // The callback receives the settings being opened and returns the password, or nothing
        // when it has none to give.
        Journal journal(server_->settings(), [&](const JournalSettings& settings) {
            ++asked;
            EXPECT_EQ(settings.user, Account);
            return c.answer;
        });
        EXPECT_EQ(journal.open().status, c.expected);
        EXPECT_EQ(journal.open().status, c.expected);
        // The second open uses the first answer, whether it worked or not, instead of asking
        // again.
        EXPECT_EQ(asked, 1) << "asked once per session";
    }
}

} // namespace
