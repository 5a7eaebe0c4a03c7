#include "editor/page_area.h"

namespace skarvion {

PageArea::PageArea(EditorContext& context, QWidget* parent)
    : QStackedWidget(parent), context_(context) {
    setObjectName("Notebook1");
}

EditorPage* PageArea::page(PageId id) {
    auto it = pages_.find(id);
    if (it == pages_.end()) {
        EditorPage* created = CreatePage(id, context_).release();
        addWidget(created);
        it = pages_.emplace(id, created).first;
    }
    return it->second;
}

EditorPage* PageArea::currentPage() const {
    return qobject_cast<EditorPage*>(currentWidget());
}

void PageArea::dispatch(const TreeNode& node) {
    context_.current = {node.kind, node.input, node.output};
    const PageId id = NodePage(node.kind);
    if (id == PageId::None) return;
    EditorPage* target = page(id);
    target->fill();
    setCurrentWidget(target);
}

} // namespace skarvion
