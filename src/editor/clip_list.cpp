/*
 * Shows a phone book as a tree. Column 0 holds each slot's number, and each further column, one
 * per ClipListColumn, marks the slot a call uses. showCalls stores two flags per cell in custom
 * item roles, and MarkDelegate paints from them: a grey fill when the column's call is inactive,
 * otherwise the normal cell background plus a tick where the mark flag is set. Clicks are turned
 * into a 1-based slot and a call code through callOf and emitted; marked and greyed read the same
 * roles back.
 */
#include "editor/clip_list.h"

#include "editor/phone_book_rules.h"
#include "model/windows1251.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace skarvion {

namespace {

// These roles sit above Qt::UserRole, so they do not collide with Qt's own item roles.
constexpr int MarkRole = Qt::UserRole + 1;
constexpr int GreyRole = Qt::UserRole + 2;
// The tick's point offsets in paintMark are laid out for a 16-pixel tile.
constexpr int MarkSize = 16;
constexpr int CallColumnWidth = 48;

const QColor GreyColumn(200, 200, 200);

// The mark of a call: a tick on a small tile, in the highlight's text colour
// on the selected row.
void paintMark(QPainter* painter, const QRect& cell, bool selected, const QPalette& palette) {
    // The tile is centred on the cell whatever the cell's size.
    const QRect tile(cell.center().x() - MarkSize / 2, cell.center().y() - MarkSize / 2, MarkSize,
                     MarkSize);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(selected ? palette.color(QPalette::HighlightedText) : QColor(150, 60, 170));
    // The half-pixel inset keeps the antialiased edge of the tile inside its 16 pixels.
    painter->drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The tick is drawn in the highlight colour on a selected row and in white otherwise, so it
    // contrasts with the tile.
    painter->setPen(QPen(selected ? palette.color(QPalette::Highlight) : Qt::white, 2));
    const QPointF origin = tile.topLeft();
    painter->drawPolyline(
        QPolygonF{origin + QPointF(4, 8.5), origin + QPointF(7, 11.5), origin + QPointF(12, 4.5)});
    painter->restore();
}

class MarkDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A grey cell is filled and returned early, so it shows neither a selection highlight nor
        // a mark.
        if (index.data(GreyRole).toBool()) {
            painter->fillRect(option.rect, GreyColumn);
            return;
        }
        // An empty index makes the base class draw only the cell's background and selection state,
        // without text.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        if (index.data(MarkRole).toBool())
            paintMark(painter, option.rect, option.state & QStyle::State_Selected, option.palette);
    }
};

} // namespace

const std::vector<ClipListColumn> EventAndRestoreColumns{{ClipColumn::Event1, "PAGE_CLIP_EV1"},
                                                         {ClipColumn::Restore1, "PAGE_CLIP_RES1"},
                                                         {ClipColumn::Event2, "PAGE_CLIP_EV2"},
                                                         {ClipColumn::Restore2, "PAGE_CLIP_RES2"}};

const std::vector<ClipListColumn> EventOnlyColumns{{ClipColumn::Event1, "PAGE_CLIP_EVENT"},
                                                   {ClipColumn::Event2, "PAGE_CLIP_EVENT2"}};

ClipList::ClipList(const PhoneListNames& names, const std::vector<ClipListColumn>& columns,
                   QWidget* parent)
    : PhoneListView(names, static_cast<int>(columns.size()) + 1, PhoneBookSize, parent),
      columns_(columns) {
    QTreeWidget* tree = list();
    QHeaderView* header = tree->header();
    // The phone column takes all spare width, and each call column is fixed at CallColumnWidth.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionsClickable(true);
    // One delegate, owned by the tree, paints every call column.
    auto* delegate = new MarkDelegate(tree);
    for (int column = 1; column <= static_cast<int>(columns_.size()); ++column) {
        tree->setItemDelegateForColumn(column, delegate);
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, CallColumnWidth);
        tree->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }

    // Slots are 1-based: the top row is slot 1.
    const auto slotOf = [tree](QTreeWidgetItem* item) {
        return tree->indexOfTopLevelItem(item) + 1;
    };
    connect(tree, &QTreeWidget::itemClicked, this,
            [this, slotOf](QTreeWidgetItem* item, int column) {
                // Call columns react to a single click. Column 0 is excluded here and handled on
                // double-click below.
                if (column > 0) emit cellActivated(slotOf(item), static_cast<int>(callOf(column)));
            });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this, slotOf](QTreeWidgetItem* item, int column) {
                if (column == 0)
                    emit cellActivated(slotOf(item), static_cast<int>(ClipColumn::Phone));
            });
    connect(header, &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (column > 0) emit headerDoubleClicked(static_cast<int>(callOf(column)));
    });
}

ClipColumn ClipList::callOf(int column) const {
    // Column 0 and any column past the last call column map to the phone column.
    if (column < 1 || column > static_cast<int>(columns_.size())) return ClipColumn::Phone;
    // For example, column 2 of EventOnlyColumns gives Event2.
    return columns_[static_cast<std::size_t>(column - 1)].call;
}

int ClipList::columnOf(ClipColumn call) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].call == call) return static_cast<int>(i) + 1;
    // For example, Restore1 in EventOnlyColumns gives -1.
    return -1;
}

void ClipList::showCalls(const ConfigurationModel& model, const LanguageTexts& texts,
                         const ClipCalls& calls) {
    QTreeWidget* tree = list();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        tree->headerItem()->setText(static_cast<int>(i) + 1, uiText(texts, columns_[i].captionKey));
    for (int slot = 1; slot <= PhoneBookSize; ++slot) {
        QTreeWidgetItem* item = tree->topLevelItem(slot - 1);
        item->setText(0, FromWindows1251(PhoneListText(model, texts, slot)));
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ClipColumn call = columns_[i].call;
            const int column = static_cast<int>(i) + 1;
            // Every row of a column gets the same grey flag, which is why greyed() can read row 0
            // alone.
            item->setData(column, GreyRole, !ClipColumnActive(calls, call));
            // Only the row whose slot equals the call's slot is marked, so each column shows at
            // most one mark.
            item->setData(column, MarkRole, ClipColumnSlot(calls, call) == slot);
        }
    }
    tree->viewport()->update();
}

bool ClipList::marked(int slot, ClipColumn call) const {
    const QTreeWidgetItem* item = list()->topLevelItem(slot - 1);
    const int column = columnOf(call);
    // A missing row (slot out of range) or a call without a column (-1) reads as unmarked.
    return item && column > 0 && item->data(column, MarkRole).toBool();
}

bool ClipList::greyed(ClipColumn call) const {
    const QTreeWidgetItem* item = list()->topLevelItem(0);
    const int column = columnOf(call);
    return item && column > 0 && item->data(column, GreyRole).toBool();
}

} // namespace skarvion
