#include "project/field_assignment.h"

#include "model/model_operations.h"
#include "model/windows1251.h"
#include "project/json_duplicate_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace skarvion {

namespace {

// The text as the JSON value of the field. What is not one JSON value is
// handed on as a string, which the field's own check then refuses in the
// words JSON import uses ("expected an integer, found \"abc\"").
Result<QJsonValue> valueFromText(const QString& path, const QString& text) {
    if (KindOfPath(path) == FieldPathKind::Text) return QJsonValue(text);
    const QByteArray wrapped = "[" + text.toUtf8() + "]";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return QJsonValue(text);
    if (Status unique = RejectDuplicateKeys(wrapped); !unique.ok()) {
        Failure failure = unique.failure();
        failure.field = path + failure.field.mid(QStringLiteral("[0]").size());
        return failure;
    }
    return document.array().first();
}

} // namespace

Status SetFieldFromText(ConfigurationModel& model, const QString& path, const QString& text,
                        std::vector<JsonWarning>* warnings) {
    const Result<QJsonValue> value = valueFromText(path, text);
    if (!value.ok()) return value.failure();
    ConfigurationModel next = model;
    if (Status set = SetJsonField(next, path, *value, warnings); !set.ok()) return set;
    if (path == QLatin1String("AccountNumber")) {
        const Text given = next.AccountNumber;
        SetAccountNumber(next, given);
        if (warnings && next.AccountNumber != given) {
            warnings->push_back(
                {path,
                 {"JSON_WARN_ACCOUNT_KEPT", {'"' + FromWindows1251(next.AccountNumber) + '"'}}});
        }
    }
    model = std::move(next);
    return {};
}

} // namespace skarvion
