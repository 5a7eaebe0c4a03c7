#pragma once

// What every editor page works on: the model (read-only), the one way to
// change it, the language texts, the node the tree has selected, the
// page-update guard and the window's reaction to an edit.

#include "editor/settings_tree.h"
#include "locale/language_texts.h"
#include "model/configuration_model.h"
#include "model/model_change.h"

#include <functional>
#include <string>

namespace skarvion {

struct EditorContext {
    const ConfigurationModel& model;
    const LanguageTexts& texts;
    // Runs a change on the model (the project session's commitEdit) and
    // returns whether the model is now different. Pages call it through
    // EditModel and FillInModel (page_edit.h).
    std::function<bool(const ModelChange&, ChangeSource, const ChangeOrigin&)> commitEdit;
    NodeContext current{};
    int currentNode = -1; // index in SettingsTreeNodes() of the node shown
    // The object name of the text control being typed into, empty when the
    // user is not typing; typing into one control is one undo step.
    std::function<std::string()> typingControl = [] { return std::string(); };
    bool PageUpdating = false;
    std::function<void()> treeStatesChanged = [] {}; // enabled states or icons may differ now
    // Asks the question of a language key with Yes and No, through the
    // window's dialogs; a page without it asks with a message box.
    std::function<bool(const char* questionKey)> askYesNo{};
    // The user moves through the settings tree with the keyboard (until a
    // click in it): a page shown then leaves the focus in the tree.
    bool browsingTree = false;
};

// Sets the page-update guard for a scope, so that control changes made while
// a page loads do not write back to the model.
class PageUpdateGuard {
  public:
    explicit PageUpdateGuard(EditorContext& context)
        : context_(context), previous_(context.PageUpdating) {
        context_.PageUpdating = true;
    }
    ~PageUpdateGuard() { context_.PageUpdating = previous_; }
    PageUpdateGuard(const PageUpdateGuard&) = delete;
    PageUpdateGuard& operator=(const PageUpdateGuard&) = delete;

  private:
    EditorContext& context_;
    bool previous_;
};

} // namespace skarvion
