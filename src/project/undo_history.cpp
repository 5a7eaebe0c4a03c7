/*
 * Keeps whole configuration snapshots in a deque with one origin for each step between two of
 * them; position_ picks the current snapshot, and record drops any undone states before it
 * appends.
 */
#include "project/undo_history.h"

namespace skarvion {

UndoHistory::UndoHistory(const ConfigurationModel& start, std::size_t limit)
    : limit_(limit > 0 ? limit : 1) {
    reset(start);
}

void UndoHistory::reset(const ConfigurationModel& start) {
    states_.assign(1, start);
    origins_.clear();
    position_ = 0;
    open_ = false;
}

void UndoHistory::record(const ConfigurationModel& after, const ChangeOrigin& origin) {
    // Joining needs an open last step at the very end of the history, made by the same control; a
    // change with an empty control never joins.
    const bool joins =
        open_ && !canRedo() && canUndo() && !origin.control.empty() && origins_.back() == origin;
    if (joins) {
        states_.back() = after;
        // Typing that came back to where it began is no change.
        if (states_.back() == states_[position_ - 1]) {
            states_.pop_back();
            origins_.pop_back();
            --position_;
            open_ = false;
        }
        return;
    }
    states_.resize(position_ + 1);
    origins_.resize(position_);
    states_.push_back(after);
    origins_.push_back(origin);
    ++position_;
    open_ = !origin.control.empty();
    // Beyond the limit the first snapshot goes, so the oldest step can no longer be undone.
    if (origins_.size() > limit_) dropOldest();
}

void UndoHistory::dropOldest() {
    states_.pop_front();
    origins_.pop_front();
    --position_;
}

void UndoHistory::amendCurrent(const ConfigurationModel& state) {
    states_[position_] = state;
}

std::optional<ChangeOrigin> UndoHistory::undo() {
    if (!canUndo()) return std::nullopt;
    open_ = false;
    --position_;
    return origins_[position_];
}

std::optional<ChangeOrigin> UndoHistory::redo() {
    if (!canRedo()) return std::nullopt;
    open_ = false;
    ++position_;
    return origins_[position_ - 1];
}

} // namespace skarvion
