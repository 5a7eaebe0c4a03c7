/*
 * Turns a device operation report into a journal entry, restores a configuration from an entry,
 * renders entries as JSON and words journal failures for the user. JournalRecorder ties these
 * together: it builds the entry from a report, hands it to Journal::record, and holds back
 * repeated failures so a run of them is shown once.
 */
#include "journal/journal_recording.h"

#include "model/model_operations.h"
#include "model/windows1251.h"
#include "project/model_json.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace skarvion {

JournalEntry JournalEntryFor(const DeviceOperationReport& report, const ConfigurationModel* model) {
    JournalEntry entry;
    entry.operation = report.operation;
    entry.port = report.port;
    // The device text arrives as Windows-1251 bytes and is decoded and trimmed before it is
    // stored.
    entry.device = FromWindows1251(report.device).trimmed();
    if (model) {
        entry.object = FromWindows1251(model->AccountNumber).trimmed();
        entry.configuration = ModelToJson(*model);
    }
    // An empty failed step means the operation went through and is stored as JournalResultDone.
    entry.result = report.failedStep.empty() ? QString::fromLatin1(JournalResultDone)
                                             : QString::fromStdString(report.failedStep);
    entry.file =
        report.projectFile.isEmpty() ? QString() : QFileInfo(report.projectFile).fileName();
    return entry;
}

Result<ConfigurationModel> RestoreConfiguration(const JournalEntry& entry) {
    if (entry.configuration.isEmpty())
        return Failure{{}, {}, {}, {}, {"JOURNAL_ERR_NO_CONFIGURATION", {}}};
    ConfigurationModel model = StartupModel();
    if (const Status read = ModelFromJson(entry.configuration, model); !read.ok())
        return read.failure();
    return model;
}

QByteArray JournalEntriesToJson(const std::vector<JournalEntry>& entries, bool full) {
    QJsonArray array;
    for (const JournalEntry& entry : entries) {
        QJsonObject object{
            {"id", entry.id},
            {"time", entry.time.toUTC().toString(Qt::ISODateWithMs)},
            {"operation", JournalOperationName(entry.operation)},
            {"port", entry.port},
            {"device", entry.device},
            {"object", entry.object},
            {"result", entry.result},
            {"file", entry.file},
        };
        if (full) {
            object.insert("workstation", entry.workstation);
            object.insert("user", entry.user);
            // Configuration bytes that do not parse as a JSON object come out as an empty object.
            object.insert("configuration", QJsonDocument::fromJson(entry.configuration).object());
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QString JournalProblemText(const JournalResult& result, const QString& location,
                           const LanguageTexts& texts) {
    QString message = uiText(texts, JournalStatusMessageKey(result.status));
    // Every %s in the message becomes the location, and a detail is appended in parentheses, so a
    // detail "disk full" ends the text with " (disk full)".
    message.replace(QLatin1String("%s"), location);
    if (!result.detail.isEmpty()) message += QStringLiteral(" (") + result.detail + ')';
    return message;
}

QString JournalNotRecordedText(const JournalResult& result, const QString& location,
                               const LanguageTexts& texts) {
    return uiText(texts, "JOURNAL_NOT_RECORDED") + ' ' +
           JournalProblemText(result, location, texts);
}

std::optional<JournalResult> JournalRecorder::record(const DeviceOperationReport& report,
                                                     const ConfigurationModel* model) {
    JournalEntry entry = JournalEntryFor(report, model);
    const JournalResult result = journal_.record(entry);
    if (result.ok()) {
        told_ = false;
        return std::nullopt;
    }
    // Of failures in a row, only the first is returned until a success resets told_: fail, fail,
    // success, fail shows the first and the last.
    if (told_) return std::nullopt;
    told_ = true;
    return result;
}

} // namespace skarvion
