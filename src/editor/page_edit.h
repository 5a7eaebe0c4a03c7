#pragma once

// The two ways a page changes the model, both committed through the context
// (the project session's commitEdit).
//
// EditModel is the common shape of a control handler: nothing happens while
// the page is loading its controls; otherwise the change is committed under
// the page-update guard, so the controls it updates do not write back. It is
// an undo step made on the page shown, by the control being typed into.
//
// FillInModel is for what a page fills in as it loads: a default, or a
// reference repaired to what the page can show. It makes no project modified
// that was not.

#include "editor/editor_context.h"

namespace skarvion {

// Returns whether the change ran (not whether it changed anything).
template <typename Change> bool EditModel(EditorContext& context, Change&& change) {
    if (context.PageUpdating) return false;
    PageUpdateGuard guard(context);
    context.commitEdit(std::forward<Change>(change), ChangeSource::User,
                       ChangeOrigin{context.currentNode, context.typingControl()});
    return true;
}

// Returns whether the model changed.
template <typename Change> bool FillInModel(EditorContext& context, Change&& change) {
    return context.commitEdit(std::forward<Change>(change), ChangeSource::PageFill,
                              ChangeOrigin{context.currentNode, {}});
}

} // namespace skarvion
