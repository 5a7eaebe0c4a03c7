/*
 * Shows the phone book as a two-column list with one row per slot: the entry text, then the
 * channel icons. The constructor builds the list, the context menu and its actions from the
 * phoneActions table. fill writes the captions and headers, resets the list and calls showRows,
 * which re-reads every slot from the model. Each command reads the selected slot and edits the
 * model through EditModel, and on success phoneBookChanged redraws the rows and updates the tree
 * states.
 */
#include "editor/phone_book_page.h"

#include "editor/page_edit.h"
#include "editor/page_widgets.h"
#include "editor/phone_asker.h"
#include "editor/phone_list_view.h"
#include "editor/tree_icons.h"
#include "model/windows1251.h"
#include "summary/formatted_list.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace skarvion {

namespace {

// Item data role on column 1 that carries the usage bits UsageDelegate reads.
constexpr int UsageRole = Qt::UserRole + 1;
constexpr int IconSize = 16;
constexpr int IconGap = 5;

// Distinct bits, so any mix of channels fits in one int; alarm and clip together give 5.
enum UsageBit { UsesAlarm = 1, UsesSms = 2, UsesClip = 4, UsesData = 8 };

int usageBits(const PhoneUsage& usage) {
    return (usage.alarm ? UsesAlarm : 0) | (usage.sms ? UsesSms : 0) | (usage.clip ? UsesClip : 0) |
           (usage.data ? UsesData : 0);
}

// The usage column: one channel icon per channel using the entry, in the
// order ALARM, SMS, CLIP, DATA, centred.
class UsageDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Room for all four icons whichever rows are in view, so the column
    // sized to its contents never cuts one off under a short heading.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Four 16-pixel icons with a 5-pixel gap around each: 4 * 21 + 5 = 89 pixels at least.
        size.setWidth(std::max(size.width(), 4 * (IconSize + IconGap) + IconGap));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // An empty index draws the cell's background and selection but no text.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        const int bits = index.data(UsageRole).toInt();
        static const std::pair<int, TreeIcon> channels[] = {{UsesAlarm, TreeIcon::Alarm},
                                                            {UsesSms, TreeIcon::Sms},
                                                            {UsesClip, TreeIcon::Clip},
                                                            {UsesData, TreeIcon::Data}};
        std::vector<TreeIcon> icons;
        for (const auto& [bit, icon] : channels)
            if (bits & bit) icons.push_back(icon);
        if (icons.empty()) return;
        // The run of icons without a trailing gap: two icons take 2 * 21 - 5 = 37 pixels, so x
        // starts 18 left of centre.
        const int width = static_cast<int>(icons.size()) * (IconSize + IconGap) - IconGap;
        int x = option.rect.center().x() - width / 2;
        const int y = option.rect.center().y() - IconSize / 2;
        // Selected rows draw the icons in selected mode to match the highlight.
        const QIcon::Mode mode =
            option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal;
        for (TreeIcon icon : icons) {
            TreeIconImage(icon).paint(painter, QRect(x, y, IconSize, IconSize), Qt::AlignCenter,
                                      mode);
            x += IconSize + IconGap;
        }
    }
};

struct ActionSpec {
    const char* name;
    const char* captionKey;
};

// Object names and caption keys of the context menu, in menu order; the constructor makes the
// actions from it and fill captions them.
const ActionSpec phoneActions[] = {
    {"ActPhEdit", "LM_PHONE_A_PHEDIT"},   {"ActPhInfo", "LM_PHONE_A_PHINFO"},
    {"ActPhCut", "LM_PHONE_A_PHCUT"},     {"ActPhCopy", "LM_PHONE_A_PHCOPY"},
    {"ActPhPaste", "LM_PHONE_A_PHPASTE"}, {"ActPhDelete", "LM_PHONE_A_PHDELETE"},
};

} // namespace

PhoneBookPage::PhoneBookPage(EditorContext& context)
    : EditorPage(context), label_(HeadingLabel(QStringLiteral("Label3"), this)),
      list_(new PhoneListView({QStringLiteral("VirtualDrawTree4"),
                               {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"),
                                QStringLiteral("SpeedButton3"), QStringLiteral("SpeedButton4")},
                               QStringLiteral("ProgressBar1")},
                              2, PhoneBookSize, this)),
      menu_(NamedControl<QMenu>(QStringLiteral("PhonePopupMenu"), this)),
      description_(DescriptionList(QStringLiteral("ListBox7"), this)),
      ask_(DialogPhoneAsker(this, context.texts)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_, 3); // the list takes the room a taller window gives
    layout->addWidget(description_, 1);

    QTreeWidget* tree = list_->list();
    // Only the usage column is painted by the delegate; column 0 keeps the default text drawing.
    tree->setItemDelegateForColumn(1, new UsageDelegate(tree));
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Otherwise the icon column would stretch as well; this way column 0 takes the spare width and
    // column 1 keeps the delegate's hint.
    tree->header()->setStretchLastSection(false);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { menu_->popup(tree->viewport()->mapToGlobal(at)); });
    // editSelected reads the current selection, not the row the signal carries.
    connect(list_, &PhoneListView::rowDoubleClicked, this, [this] { editSelected(); });

    for (const ActionSpec& entry : phoneActions) {
        auto* action = new QAction(this);
        action->setObjectName(entry.name);
        menu_->addAction(action);
        actions_[entry.name] = action;
    }
    QAction* remove = actions_["ActPhDelete"];
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Added to the tree, the action's Delete shortcut works only while the tree or one of its
    // children has focus.
    tree->addAction(remove);
    connect(actions_["ActPhEdit"], &QAction::triggered, this, &PhoneBookPage::editSelected);
    connect(actions_["ActPhCopy"], &QAction::triggered, this, &PhoneBookPage::copySelected);
    connect(actions_["ActPhPaste"], &QAction::triggered, this, &PhoneBookPage::pasteToSelected);
    connect(remove, &QAction::triggered, this, &PhoneBookPage::deleteSelected);
}

QAction* PhoneBookPage::action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void PhoneBookPage::fill() {
    PageUpdateGuard guard(context());
    const LanguageTexts& texts = context().texts;
    label_->setText(uiText(texts, "LIST_CAPT_PHONE"));
    ShowDescription(*description_, texts, "LIST_DESCR_PHONE");
    for (const ActionSpec& entry : phoneActions)
        actions_[entry.name]->setText(uiText(texts, entry.captionKey));
    list_->list()->setHeaderLabels(
        {uiText(texts, "LIST_REPORT_VAL1"), uiText(texts, "LIST_REPORT_VAL4")});
    list_->reset();
    showRows();
}

void PhoneBookPage::showRows() {
    QTreeWidget* tree = list_->list();
    // Slots count from 1 and items from 0; the list was built with PhoneBookSize rows, so every
    // slot has its item.
    for (int slot = 1; slot <= PhoneBookSize; ++slot) {
        QTreeWidgetItem* item = tree->topLevelItem(slot - 1);
        item->setText(0, FromWindows1251(PhoneListText(context().model, context().texts, slot)));
        item->setData(1, UsageRole, usageBits(PhoneUsageOf(context().model, slot)));
    }
    tree->viewport()->update();
}

void PhoneBookPage::phoneBookChanged() {
    showRows();
    context().treeStatesChanged();
}

void PhoneBookPage::editSelected() {
    // With no selection (0) Edit works on row 1.
    const int slot = list_->selectedRow() == 0 ? 1 : list_->selectedRow();
    bool edited = false;
    // edited keeps what EditPhoneBookEntry returns, so the rows are redrawn only after it reports
    // a change.
    EditModel(context(),
              [&](ConfigurationModel& m) { edited = EditPhoneBookEntry(m, slot, ask_); });
    if (edited) phoneBookChanged();
}

void PhoneBookPage::copySelected() {
    const int slot = list_->selectedRow();
    if (slot == 0) return;
    // The clipboard gets the entry text converted from Windows-1251 to Unicode.
    QApplication::clipboard()->setText(FromWindows1251(CopyPhoneBookEntry(context().model, slot)));
}

void PhoneBookPage::pasteToSelected() {
    const int slot = list_->selectedRow();
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // A paste needs a selected row and text on the clipboard; anything else is ignored.
    if (slot == 0 || !clip || !clip->hasText()) return;
    // Only "+" and digits survive the filter, and they are the same in every code page.
    const Text pasted = clip->text().toStdString();
    // The rows are redrawn only when EditModel reports that the paste went through.
    if (EditModel(context(), [&](ConfigurationModel& m) {
            PastePhoneBookEntry(m, slot, pasted, context().texts);
        }))
        phoneBookChanged();
}

void PhoneBookPage::deleteSelected() {
    const int slot = list_->selectedRow();
    // An empty slot has nothing to delete, so no edit is made for it.
    if (slot == 0 || !PhoneUsed(context().model, slot)) return;
    if (EditModel(context(),
                  [&](ConfigurationModel& m) { DeletePhoneBookEntry(m, slot, context().texts); }))
        phoneBookChanged();
}

} // namespace skarvion
