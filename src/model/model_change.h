#pragma once

// A change to the configuration: a function that edits the model in place,
// where it comes from and where it was made. The project session runs every
// change to its model (ProjectSession::commitEdit), so whether the project
// holds unsaved work and what Undo takes back follow from one place.

#include "model/configuration_model.h"

#include <functional>
#include <string>

namespace skarvion {

using ModelChange = std::function<void(ConfigurationModel&)>;

enum class ChangeSource {
    // The user's work: a page edit, an edit command, a dialog's values, a
    // configuration read from the device. Each is a step of the undo history.
    User,
    // What a page fills in as it loads: a default, or a reference repaired to
    // what the page can show. It is filled in again whenever the page shows,
    // so it is no work of the user's and no step of its own.
    PageFill,
};

// Where a change was made: the settings-tree node whose page was shown (its
// index, -1 for none) and the text control typed into (its object name, empty
// for a click, a command or a dialog). Consecutive changes typed into the same
// control of the same node make one undo step.
struct ChangeOrigin {
    int node = -1;
    std::string control;

    bool operator==(const ChangeOrigin&) const = default;
};

} // namespace skarvion
