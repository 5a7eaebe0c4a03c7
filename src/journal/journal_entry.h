#pragma once

// One entry of the journal of device operations: what was read from or
// written into which device, when, by whom, and the configuration it carried.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace skarvion {

enum class JournalOperation : std::uint8_t { Read, Write };

// The words the database, the listings and the JSON use: "read", "write".
QString JournalOperationName(JournalOperation operation);
std::optional<JournalOperation> JournalOperationFromName(const QString& name);

// The result of an operation that went through; any other result is the
// language key of the step that failed.
inline constexpr const char* JournalResultDone = "done";

struct JournalEntry {
    qint64 id = 0;  // given by the journal when the entry is recorded
    QDateTime time; // UTC
    JournalOperation operation = JournalOperation::Read;
    QString port;
    QString device; // the device's identification text
    QString object; // the object (account) number
    QString result; // JournalResultDone or the failed step
    QString file;   // the project file's name; empty when there was none
    QString workstation;
    QString user;
    // The configuration as the JSON of the command-line tool. Listings leave
    // it empty; an entry read by its id carries it.
    QByteArray configuration;

    bool done() const { return result == QLatin1String(JournalResultDone); }
};

enum class JournalResultFilter : std::uint8_t { Any, Done, Failed };

// Which entries a listing shows; every part that is set must match.
struct JournalFilter {
    std::optional<QString> object{};
    std::optional<QDateTime> since{}; // inclusive
    std::optional<QDateTime> until{}; // inclusive
    std::optional<JournalOperation> operation{};
    JournalResultFilter result = JournalResultFilter::Any;
};

} // namespace skarvion
