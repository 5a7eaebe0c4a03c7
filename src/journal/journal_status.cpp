/*
 * Maps each journal status to the language key of its failure message; Ok has no message and, like
 * any value outside the enum, gets an empty key.
 */
#include "journal/journal_status.h"

namespace skarvion {

const char* JournalStatusMessageKey(JournalStatus status) {
    switch (status) {
    case JournalStatus::Ok:
        break;
    case JournalStatus::Unavailable:
        return "JOURNAL_ERR_OPEN";
    case JournalStatus::Locked:
        return "JOURNAL_ERR_LOCKED";
    case JournalStatus::Damaged:
        return "JOURNAL_ERR_DAMAGED";
    case JournalStatus::ReadOnly:
        return "JOURNAL_ERR_READONLY";
    case JournalStatus::Newer:
        return "JOURNAL_ERR_NEWER";
    }
    return "";
}

} // namespace skarvion
