/*
 * Holds the editor pages in a stacked widget. Each page is created on first request through
 * CreatePage, given the style's layout margins and cached by PageId. dispatch stores the chosen
 * tree node in the shared context, then fills and raises its page.
 */
#include "editor/page_area.h"

#include <QLayout>
#include <QStyle>

namespace skarvion {

PageArea::PageArea(EditorContext& context, QWidget* parent)
    : QStackedWidget(parent), context_(context) {
    setObjectName("Notebook1");
}

EditorPage* PageArea::page(PageId id) {
    auto it = pages_.find(id);
    if (it == pages_.end()) {
        // The page is released from the unique_ptr because addWidget makes the stack its parent;
        // pages_ keeps a non-owning pointer.
        EditorPage* created = CreatePage(id, context_).release();
        // Every page keeps the same margins, the summaries included.
        if (QLayout* layout = created->layout()) {
            const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
            layout->setContentsMargins(margin, margin, margin, margin);
        }
        addWidget(created);
        it = pages_.emplace(id, created).first;
    }
    return it->second;
}

EditorPage* PageArea::currentPage() const {
    return qobject_cast<EditorPage*>(currentWidget());
}

namespace {

// Linear search of SettingsTreeNodes, comparing kind, input and output; -1 when the node is not
// among them.
int treeIndexOf(const TreeNode& node) {
    const auto& nodes = SettingsTreeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode& n = nodes[i];
        if (n.kind == node.kind && n.input == node.input && n.output == node.output)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

void PageArea::dispatch(const TreeNode& node) {
    // The context is updated before fill(), so the page reads the new node; this happens even for
    // nodes without a page.
    context_.current = {node.kind, node.input, node.output};
    context_.currentNode = treeIndexOf(node);
    const PageId id = NodePage(node.kind);
    if (id == PageId::None) return;
    EditorPage* target = page(id);
    target->fill();
    setCurrentWidget(target);
}

} // namespace skarvion
