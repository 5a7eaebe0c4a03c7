#pragma once

// From a device operation to a journal entry and back: the entry an operation
// leaves, the configuration an entry restores, the JSON of a listing, and the
// user's words when an operation could not be journaled.

#include "journal/journal.h"
#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

struct DeviceOperationReport {
    JournalOperation operation = JournalOperation::Read;
    QString port;
    std::string device;     // the identification text of the dump header (Windows-1251)
    std::string failedStep; // the language key of the step that failed; empty when done
    QString projectFile;    // the project file's path or name; empty when none
};

// The entry of an operation that carried `model`: its object number, its
// configuration as JSON, the file's name without its folder. A read that
// failed carried no configuration: its entry has none.
JournalEntry JournalEntryFor(const DeviceOperationReport& report, const ConfigurationModel* model);

// The configuration an entry carried on the program's start-up model, or the
// reason it cannot be restored.
Result<ConfigurationModel> RestoreConfiguration(const JournalEntry& entry);

// One object per entry: id, time (ISO 8601, UTC), operation, port, device,
// object, result, file; with `full` also workstation, user and the
// configuration itself.
QByteArray JournalEntriesToJson(const std::vector<JournalEntry>& entries, bool full = false);

// Why the journal failed, naming it by its location, in the current language.
QString JournalProblemText(const JournalResult& result, const QString& location,
                           const LanguageTexts& texts);

// "The operation went on but was not journaled" with the reason.
QString JournalNotRecordedText(const JournalResult& result, const QString& location,
                               const LanguageTexts& texts);

// Records operations and says when a failure should be shown: the first one,
// and again only after a recording went through in between.
class JournalRecorder {
  public:
    explicit JournalRecorder(Journal& journal) : journal_(journal) {}

    // The failure to show, or nothing.
    std::optional<JournalResult> record(const DeviceOperationReport& report,
                                        const ConfigurationModel* model);

    Journal& journal() { return journal_; }

  private:
    Journal& journal_;
    bool told_ = false;
};

} // namespace skarvion
