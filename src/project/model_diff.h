#pragma once

// The field-by-field difference of two configurations.

#include "model/configuration_model.h"

#include <QString>

#include <vector>

namespace skarvion {

// A field that differs: its JSON path and its value in each configuration,
// written as JSON ("Inputs[1].ReactionTime", "10", "12"; texts quoted).
struct FieldChange {
    QString path;
    QString valueA;
    QString valueB;

    bool operator==(const FieldChange&) const = default;
};

// Every field whose value in `b` differs from the one in `a`, in model order;
// empty when the two are equal.
std::vector<FieldChange> DiffModels(const ConfigurationModel& a, const ConfigurationModel& b);

} // namespace skarvion
