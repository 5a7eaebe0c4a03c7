#pragma once

// The undo history of one project: the configurations it went through, as
// whole snapshots, and where the user stands among them. A step goes from
// one snapshot to the next; undoing it brings the earlier one back whole, so
// no page needs an inverse of its edits.
//
// Consecutive changes typed into the same control make one step, until the
// step is sealed (by an undo, a redo, a save or another change). What a page
// fills in as it loads is no step of its own: it amends the snapshot the user
// stands on.

#include "model/configuration_model.h"
#include "model/model_change.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace skarvion {

class UndoHistory {
  public:
    // The oldest steps are dropped beyond this many.
    static constexpr std::size_t DefaultLimit = 1000;

    explicit UndoHistory(const ConfigurationModel& start, std::size_t limit = DefaultLimit);

    // Starts again from `start` with no steps.
    void reset(const ConfigurationModel& start);

    // The user changed the configuration to `after`. Steps that were undone
    // are dropped. A change typed into the control that made the open last
    // step joins it; a step that ends where it began disappears.
    void record(const ConfigurationModel& after, const ChangeOrigin& origin);

    // The configuration the user stands on changed without a step of its own.
    void amendCurrent(const ConfigurationModel& state);

    // The next change starts a step of its own.
    void seal() { open_ = false; }

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }

    // Each moves one step and returns where that step was made; nothing when
    // there is no step to move over. current() is then the configuration to show.
    std::optional<ChangeOrigin> undo();
    std::optional<ChangeOrigin> redo();

    const ConfigurationModel& current() const { return states_[position_]; }
    std::size_t stepCount() const { return origins_.size(); }

  private:
    void dropOldest();

    std::size_t limit_;
    std::deque<ConfigurationModel> states_; // one more than there are steps
    std::deque<ChangeOrigin> origins_;      // step i goes from states_[i] to states_[i + 1]
    std::size_t position_ = 0;              // index of the current state
    bool open_ = false;                     // the last step still takes typing
};

} // namespace skarvion
