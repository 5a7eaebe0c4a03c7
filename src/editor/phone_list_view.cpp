/*
 * Builds a list of fixed rows whose own scroll bar is hidden, with two up buttons, a position bar
 * and two down buttons beside it. The hidden scroll bar's value is the top row. The buttons move
 * it through ScrolledTopRow, and showPosition maps it to the bar through PhoneListBarPosition
 * after each step, scroll-bar change and resize. Callers count rows from 1, the tree from 0.
 */
#include "editor/phone_list_view.h"

#include "editor/phone_list_scroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvion {

namespace {

constexpr int RowHeight = 20;
// Step of each button in top rows, in the order of the names: up two, up one, down one, down two.
constexpr int ButtonSteps[4] = {-2, -1, 1, 2};
const Qt::ArrowType ButtonArrows[4] = {Qt::UpArrow, Qt::UpArrow, Qt::DownArrow, Qt::DownArrow};

} // namespace

PhoneListView::PhoneListView(const PhoneListNames& names, int columns, int rows, QWidget* parent)
    : QWidget(parent), list_(new QTreeWidget(this)), bar_(new QProgressBar(this)) {
    list_->setObjectName(names.list);
    list_->setColumnCount(columns);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Per-item scrolling makes the scroll bar value the index of the top row, which topRow reads.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->header()->setSectionsMovable(false);
    // Rows tall enough for the 16-pixel channel icons; the list shows eight,
    // and more as the window grows, up to all of them.
    for (int row = 0; row < rows; ++row) {
        auto* item = new QTreeWidgetItem(list_);
        item->setSizeHint(0, QSize(0, RowHeight));
    }
    const int frame = list_->header()->sizeHint().height() + 2 * list_->frameWidth();
    // With rows = 40 the list is at least frame + 160 and at most frame + 800 pixels, growing from
    // eight rows to all forty.
    list_->setMinimumHeight(frame + std::min(rows, PhoneListVisibleRows) * RowHeight);
    list_->setMaximumHeight(frame + std::max(rows, PhoneListVisibleRows) * RowHeight);
    // Ignored vertically: the layout gives the list spare height within these bounds instead of
    // sizing it from its hint.
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    list_->installEventFilter(this);

    bar_->setObjectName(names.bar);
    bar_->setOrientation(Qt::Vertical);
    bar_->setRange(0, PhoneListBarMaximum);
    bar_->setTextVisible(false);
    bar_->setFixedWidth(12);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(names.buttons[static_cast<std::size_t>(i)]);
        button->setArrowType(ButtonArrows[i]);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The bar sits after the two up buttons and takes the spare height between them and the
        // down buttons.
        if (i == 2) controls->addWidget(bar_, 1, Qt::AlignHCenter);
        controls->addWidget(button);
        buttons_[static_cast<std::size_t>(i)] = button;
        connect(button, &QToolButton::clicked, this, [this, i] { scrollRows(ButtonSteps[i]); });
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_, 1);
    layout->addLayout(controls);

    // Wheel and keyboard scrolling move the same scroll bar, so the bar follows them too.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PhoneListView::showPosition);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        emit rowDoubleClicked(list_->indexOfTopLevelItem(item) + 1);
    });
    reset();
}

int PhoneListView::rowCount() const {
    return list_->topLevelItemCount();
}

int PhoneListView::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.front()) + 1;
}

void PhoneListView::selectRow(int row) {
    if (QTreeWidgetItem* item = list_->topLevelItem(row - 1)) {
        list_->setCurrentItem(item);
        item->setSelected(true);
    }
}

void PhoneListView::clearSelection() {
    list_->clearSelection();
}

int PhoneListView::topRow() const {
    return list_->verticalScrollBar()->value();
}

int PhoneListView::visibleRows() const {
    // At least 1; a viewport 170 pixels high gives 8 rows.
    return std::max(1, list_->viewport()->height() / RowHeight);
}

void PhoneListView::scrollRows(int rows) {
    // Clamped to 0..rowCount - visible: with 40 rows and 8 visible, top 31 moved down two stops at
    // 32.
    list_->verticalScrollBar()->setValue(ScrolledTopRow(topRow(), rows, rowCount(), visibleRows()));
    // Called here as well, since setValue with an unchanged value emits no valueChanged.
    showPosition();
}

// A list grown or shrunk shows another share of its rows.
bool PhoneListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::Resize) showPosition();
    return QWidget::eventFilter(watched, event);
}

void PhoneListView::reset() {
    list_->verticalScrollBar()->setValue(0);
    list_->clearSelection();
    // The maximum is the bar position for the top row: with 40 rows, 8 visible and range 0..30,
    // top 0 gives 30 - 1 * 30 / 32 = 30.
    bar_->setValue(bar_->maximum());
}

void PhoneListView::showPosition() {
    bar_->setValue(PhoneListBarPosition(topRow(), rowCount(), bar_->minimum(), bar_->maximum(),
                                        visibleRows()));
}

} // namespace skarvion
