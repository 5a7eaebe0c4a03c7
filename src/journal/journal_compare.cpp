/*
 * Finds where two configurations differ by flattening both models into path-and-value fields.
 */
#include "journal/journal_compare.h"

#include "project/model_json.h"

namespace skarvion {

std::vector<FieldDifference> CompareConfigurations(const ConfigurationModel& left,
                                                   const ConfigurationModel& right) {
    const std::vector<FieldValue> a = FlattenModel(left);
    const std::vector<FieldValue> b = FlattenModel(right);
    std::vector<FieldDifference> differences;
    // Fields are paired by position, and each differing pair is reported under the left field's
    // path.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].value != b[i].value) differences.push_back({a[i].path, a[i].value, b[i].value});
    return differences;
}

} // namespace skarvion
