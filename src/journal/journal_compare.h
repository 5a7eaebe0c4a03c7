#pragma once

// Two configurations side by side: the fields that differ, by JSON path.

#include "model/configuration_model.h"

#include <QString>

#include <vector>

namespace skarvion {

struct FieldDifference {
    QString path;
    QString left;
    QString right;
};

std::vector<FieldDifference> CompareConfigurations(const ConfigurationModel& left,
                                                   const ConfigurationModel& right);

} // namespace skarvion
