/*
 * Compares two configurations by flattening each into JSON path and value pairs and pairing them
 * by position. The device comparison first passes the project through the image encoder and
 * decoder, and copies the project's firmware version into the read model, so only settings the
 * image carries in the same form can differ.
 */
#include "project/model_diff.h"

#include "model/device_image.h"
#include "project/model_json.h"

namespace skarvion {

std::vector<FieldChange> DiffModels(const ConfigurationModel& a, const ConfigurationModel& b) {
    // Both models flatten to the same paths in the same order.
    const std::vector<FieldValue> left = FlattenModel(a);
    const std::vector<FieldValue> right = FlattenModel(b);
    std::vector<FieldChange> changes;
    // Pairing by index relies on FlattenModel giving both models the same paths in the same order,
    // so only the values need comparing.
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i].value != right[i].value)
            changes.push_back({left[i].path, left[i].value, right[i].value});
    }
    return changes;
}

ConfigurationModel AsDeviceHoldsIt(const ConfigurationModel& model) {
    ConfigurationModel held = model;
    // `held` starts as a copy of the model, so any field DecodeImage does not write keeps the
    // project's value, as it would after a read decoded over the project.
    DecodeImage(EncodeImage(model), held);
    return held;
}

std::vector<FieldChange> DiffWithDevice(const ConfigurationModel& project,
                                        const ConfigurationModel& device) {
    ConfigurationModel read = device;
    read.PrintInfo.FirmwareVersion = project.PrintInfo.FirmwareVersion;
    return DiffModels(AsDeviceHoldsIt(project), read);
}

} // namespace skarvion
