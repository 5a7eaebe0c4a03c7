#pragma once

// What a journal operation came to. A journal that fails never stops a device
// operation: the caller shows the status's message once and goes on.

#include <QString>

#include <cstdint>

namespace skarvion {

enum class JournalStatus : std::uint8_t {
    Ok,
    Unavailable, // the database cannot be opened or reached
    Locked,      // another program holds it longer than the journal waits
    Damaged,     // the file is not a readable database; it is left as it is
    ReadOnly,    // the file or the account may not be written
    Newer,       // made by a newer version of the program: read, never written
};

struct JournalResult {
    JournalStatus status = JournalStatus::Ok;
    QString detail; // the database's own words, for the message's %s

    bool ok() const { return status == JournalStatus::Ok; }
    static JournalResult success() { return {}; }
};

// The language key of the message that tells the user an operation was not
// journaled, with the status's reason.
const char* JournalStatusMessageKey(JournalStatus status);

} // namespace skarvion
