#pragma once

// One page of the page area. A page loads its controls from the model in
// fill() and writes each edit to the model at once.

#include "editor/editor_context.h"

#include <QWidget>

#include <memory>

namespace skarvion {

class EditorPage : public QWidget {
    Q_OBJECT

  public:
    explicit EditorPage(EditorContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context) {}

    // Loads the controls for the current node.
    virtual void fill() = 0;

  protected:
    EditorContext& context() { return context_; }

  private:
    EditorContext& context_;
};

// The page's object name; empty for PageId::None.
const char* PageName(PageId id);

// Makes the page, named with its object name. Every page but PageId::None is
// registered; asking for another is a programming fault that asserts in a
// debug build and otherwise gives a page saying so.
std::unique_ptr<EditorPage> CreatePage(PageId id, EditorContext& context);

} // namespace skarvion
