#include "project/model_diff.h"

#include "project/model_json.h"

namespace skarvion {

std::vector<FieldChange> DiffModels(const ConfigurationModel& a, const ConfigurationModel& b) {
    // Both models flatten to the same paths in the same order.
    const std::vector<FieldValue> left = FlattenModel(a);
    const std::vector<FieldValue> right = FlattenModel(b);
    std::vector<FieldChange> changes;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i].value != right[i].value)
            changes.push_back({left[i].path, left[i].value, right[i].value});
    }
    return changes;
}

} // namespace skarvion
