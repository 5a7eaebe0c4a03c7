/*
 * Mirrors the fixed node table from SettingsTreeNodes() as a one-column tree whose items keep
 * their table index under NodeIndexRole. refresh() redraws captions, icons and disabled states
 * from the shared EditorContext and keeps the column wide enough for every caption. Each change of
 * current item to a new node emits nodeSelected, after expanding some kinds; Enter emits
 * pageRequested instead.
 */
#include "editor/settings_tree_view.h"

#include "editor/tree_icons.h"
#include "model/windows1251.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace skarvion {

namespace {
// Role under which each item keeps its index into SettingsTreeNodes().
constexpr int NodeIndexRole = Qt::UserRole + 1;
}

SettingsTreeView::SettingsTreeView(EditorContext& context, QWidget* parent)
    : QTreeWidget(parent), context_(context) {
    setObjectName("VirtualDrawTree1");
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A narrowed tree scrolls rather than cutting its captions.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(true);
    const auto& nodes = SettingsTreeNodes();
    items_.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode& node = nodes[i];
        // A node's parent must come earlier in the table, because its item is looked up in items_
        // as built so far; a negative parent makes a top-level item.
        auto* item = node.parent < 0
                         ? new QTreeWidgetItem(this)
                         : new QTreeWidgetItem(items_[static_cast<std::size_t>(node.parent)]);
        item->setData(0, NodeIndexRole, static_cast<int>(i));
        items_.push_back(item);
    }
    refresh();
    // Connected last, so current-item changes during construction emit no nodeSelected.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { onCurrentItemChanged(current); });
}

void SettingsTreeView::refresh() {
    const auto& nodes = SettingsTreeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QTreeWidgetItem* item = items_[i];
        item->setText(0, FromWindows1251(NodeCaption(nodes[i], context_.texts)));
        item->setIcon(0, TreeIconImage(NodeIcon(nodes[i], context_.model)));
        item->setDisabled(!NodeEnabled(nodes[i], context_.model));
    }
    // With the stretching last section, the column never gets narrower than the widest caption
    // row, so a narrowed tree shows its horizontal scroll bar instead.
    header()->setMinimumSectionSize(captionsWidth() - treeFrame());
    viewport()->update();
}

int SettingsTreeView::treeFrame() const {
    return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int SettingsTreeView::captionsWidth() const {
    // Room around the icon and the text, as the item view's style draws them.
    const int margins =
        4 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
        style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QTreeWidgetItem* item : items_) {
        int depth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            ++depth;
        // Example: a second-level item with root decoration has depth 2; with indentation 20, icon
        // 16, margins 18 and text 100 it needs 40+16+18+100 = 174. Collapsed items count too.
        widest = std::max(widest, depth * indentation() + iconSize().width() + margins +
                                      metrics.horizontalAdvance(item->text(0)));
    }
    return widest + treeFrame();
}

// The keyboard moves through the tree and stays in it; Enter goes into the
// node's page.
void SettingsTreeView::keyPressEvent(QKeyEvent* event) {
    // Set before the key is handled, so handlers of the selection change it causes already see it
    // true.
    context_.browsingTree = true;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit pageRequested();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SettingsTreeView::mousePressEvent(QMouseEvent* event) {
    context_.browsingTree = false;
    QTreeWidget::mousePressEvent(event);
}

int SettingsTreeView::selectedNode() const {
    const QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->data(0, NodeIndexRole).toInt() : -1;
}

void SettingsTreeView::selectNode(int index) {
    // itemOf uses vector::at, so -1 or an index past the end throws std::out_of_range.
    setCurrentItem(itemOf(index));
}

void SettingsTreeView::collapseToFirstLevel() {
    collapseAll();
}

void SettingsTreeView::onCurrentItemChanged(QTreeWidgetItem* current) {
    if (!current) return;
    const int index = current->data(0, NodeIndexRole).toInt();
    // lastDispatched_ starts at -1, so the first node always dispatches; only a repeat of the same
    // index is skipped.
    if (index == lastDispatched_) return;
    lastDispatched_ = index;
    // Expanded before the signal, so listeners see the node and all its descendants open.
    if (ExpandsWhenSelected(SettingsTreeNodes()[static_cast<std::size_t>(index)].kind))
        expandRecursively(indexFromItem(current));
    emit nodeSelected(index);
}

} // namespace skarvion
