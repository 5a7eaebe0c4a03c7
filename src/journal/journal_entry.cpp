/*
 * Converts journal operations to and from the words stored in the database and shown in listings.
 */
#include "journal/journal_entry.h"

namespace skarvion {

QString JournalOperationName(JournalOperation operation) {
    return operation == JournalOperation::Write ? QStringLiteral("write") : QStringLiteral("read");
}

std::optional<JournalOperation> JournalOperationFromName(const QString& name) {
    if (name == QLatin1String("read")) return JournalOperation::Read;
    if (name == QLatin1String("write")) return JournalOperation::Write;
    // Any other word, including one in different case, gives nothing.
    return std::nullopt;
}

} // namespace skarvion
