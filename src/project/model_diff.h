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

// The configuration as a device would give it back once written: the model
// through the device image and back, so what the image does not carry or
// carries in another form is as a read leaves it.
ConfigurationModel AsDeviceHoldsIt(const ConfigurationModel& model);

// Where a configuration read from a device (decoded over `project`, as a read
// does) differs from `project` in what a device holds: the project is taken as
// the device would give it back, and the firmware version, which names the
// device rather than its settings, is no difference. Empty when writing the
// project would leave the device as it is.
std::vector<FieldChange> DiffWithDevice(const ConfigurationModel& project,
                                        const ConfigurationModel& device);

} // namespace skarvion
