#pragma once

// The configuration model as JSON: one object with "format" and "version"
// first, then every field under its own name in the model's order.

#include "model/configuration_model.h"
#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace skarvion {

inline constexpr const char* JsonFormatName = "skarvion-2050";
inline constexpr int JsonFormatVersion = 1;

QByteArray ModelToJson(const ConfigurationModel& model);

// Overwrites the fields the JSON names; the others keep the values `model`
// already has. A failure gives the JSON path of the field in `field`
// ("Inputs[1].SmsPhones[2]"; empty for the document itself) and what is wrong
// with it in `detail`; the model is then left untouched.
Status ModelFromJson(const QByteArray& json, ConfigurationModel& model);

// A field whose value contradicts another: its JSON path and what is odd.
struct JsonWarning {
    QString path;
    QString message;
};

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
