#pragma once

// The configuration model as JSON: one object with "format" and "version"
// first, then every field under its own name in the model's order.

#include "model/configuration_model.h"
#include "model/result.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <vector>

namespace skarvion {

inline constexpr const char* JsonFormatName = "skarvion-2050";
inline constexpr int JsonFormatVersion = 1;

QByteArray ModelToJson(const ConfigurationModel& model);

// A field whose value is taken but worth a word: its JSON path and what is odd.
struct JsonWarning {
    QString path;
    KeyedText message;

    bool operator==(const JsonWarning&) const = default;
};

// Overwrites the fields the JSON names; the others keep the values `model`
// already has. Every value is taken exactly or refused: a number must fit its
// field's width, a text must be Windows-1251 and fit its field, a phone number
// must be one the device can store, no key may be given twice. A failure gives
// the JSON path of the field in `field` ("Inputs[1].SmsPhones[2]"; empty for
// the document itself) and what is wrong with it in `detail`; the model is
// then left untouched. A number outside the range the editor pages allow (a
// device may hold such values) is taken, with a warning added to `warnings`.
Status ModelFromJson(const QByteArray& json, ConfigurationModel& model,
                     std::vector<JsonWarning>* warnings = nullptr);

// Sets one field by its JSON path ("AccountNumber", "PhoneBook[0].Number",
// "Inputs[1].SmsPhones[2]", "PrintInfo.SerialNumber"; a record or a whole list
// field by its own path) to a JSON value, validated exactly as ModelFromJson
// validates it. On failure the model is left untouched.
Status SetJsonField(ConfigurationModel& model, const QString& path, const QJsonValue& value,
                    std::vector<JsonWarning>* warnings = nullptr);

// What a JSON path names: no field of the model, a text field (whose JSON
// value is a string: "AccountNumber", "PhoneBook[0].Number"), or any other
// field, list entry or record ("TestDays", "Inputs[1].SmsPhones[2]",
// "PhoneBook[3]").
enum class FieldPathKind { NoField, Text, Value };
FieldPathKind KindOfPath(const QString& path);

// Fields whose values contradict each other, so that what is stored is not
// what the JSON seems to say: a phone number in an entry marked Empty, an
// account that differs from the one the test event code carries.
std::vector<JsonWarning> ConsistencyWarnings(const ConfigurationModel& model);

// Every field as its JSON path and its value written as JSON, in model order.
struct FieldValue {
    QString path;
    QString value;
};
std::vector<FieldValue> FlattenModel(const ConfigurationModel& model);

} // namespace skarvion
