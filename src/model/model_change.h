#pragma once

// A change to the configuration: a function that edits the model in place,
// and where it comes from. The project session runs every change to its
// model (ProjectSession::commitEdit), so whether the project holds unsaved
// work follows from one place.

#include "model/configuration_model.h"

#include <functional>

namespace skarvion {

using ModelChange = std::function<void(ConfigurationModel&)>;

enum class ChangeSource {
    // The user's work: a page edit, an edit command, a dialog's values, a
    // configuration read from the device.
    User,
    // What a page fills in as it loads: a default, or a reference repaired to
    // what the page can show. It is filled in again whenever the page shows,
    // so it is no work of the user's.
    PageFill,
};

} // namespace skarvion
