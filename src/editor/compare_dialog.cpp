/*
 * Builds a dialog that lists the field differences between the open configuration and another one.
 * It shows one top-level row per node path with one child row per changed field. compare stores
 * the other model and the column titles, then hands the current model to setCurrent. setCurrent
 * stores it and rebuilds every row through fillRows, so calling it alone re-runs the comparison
 * against the same stored other model. Clicking or activating a row emits nodeRequested with the
 * node index stored on it. The Write, Take and Close buttons emit writeRequested, emit
 * takeRequested or reject the dialog.
 */
#include "editor/compare_dialog.h"

#include "editor/field_names.h"
#include "project/model_diff.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace skarvion {

namespace {

// Role under which both group rows and field rows keep their node index; onItemChosen reads it
// back from column 0.
constexpr int NodeRole = Qt::UserRole;

// The object name lets the button be found by name, and its accessible name repeats the visible
// caption.
QPushButton* namedButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    return button;
}

// The last part of a node path, for a field that its node alone names.
QString lastPart(const QString& path) {
    // Section -1 is the text after the last separator, so a path of three parts gives its third
    // part; a path without the separator comes back whole.
    return path.section(QString::fromUtf8(NameSeparator), -1);
}

} // namespace

CompareDialog::CompareDialog(const LanguageTexts& texts, Source source, QWidget* parent)
    : QDialog(parent), texts_(texts), source_(source), summary_(new QLabel(this)),
      rows_(new QTreeWidget(this)),
      write_(namedButton("CompareWrite", uiText(texts, "COMPARE_WRITE"))),
      take_(namedButton(
          "CompareTake",
          uiText(texts, source == Source::File ? "COMPARE_TAKE_FILE" : "COMPARE_TAKE_DEVICE"))) {
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(uiText(texts, "JOURNAL_COMPARE_CAPTION"));
    resize(820, 520);
    summary_->setObjectName(QStringLiteral("CompareSummary"));
    summary_->setWordWrap(true);
    rows_->setObjectName(QStringLiteral("CompareRows"));
    rows_->setAccessibleName(uiText(texts, "JOURNAL_COMPARE_CAPTION"));
    rows_->setColumnCount(3);
    rows_->setRootIsDecorated(true);
    rows_->setUniformRowHeights(true);
    rows_->header()->setSectionResizeMode(QHeaderView::Interactive);

    // A button the source does not offer stays out of the box, hidden.
    auto* buttons = new QDialogButtonBox(this);
    // Write is offered only against the device, and Take against the device or a file; Shown
    // offers neither, leaving only Close.
    for (auto [button, offered] :
         {std::pair{write_, source == Source::Device}, std::pair{take_, source != Source::Shown}}) {
        button->setParent(this);
        if (offered)
            buttons->addButton(button, QDialogButtonBox::ActionRole);
        else
            button->hide();
    }
    QPushButton* close = namedButton("CompareClose", uiText(texts, "JOURNAL_BTN_CLOSE"));
    buttons->addButton(close, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(rows_, 1);
    layout->addWidget(buttons);

    connect(write_, &QPushButton::clicked, this, &CompareDialog::writeRequested);
    connect(take_, &QPushButton::clicked, this, &CompareDialog::takeRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Both a click and an activation from the keyboard open the row's node.
    connect(rows_, &QTreeWidget::itemClicked, this, &CompareDialog::onItemChosen);
    connect(rows_, &QTreeWidget::itemActivated, this, &CompareDialog::onItemChosen);
}

void CompareDialog::compare(const ConfigurationModel& current, const QString& currentTitle,
                            const ConfigurationModel& other, const QString& otherTitle) {
    // The other model is stored before setCurrent because fillRows diffs against other_.
    other_ = other;
    rows_->setHeaderLabels({uiText(texts_, "JOURNAL_COMPARE_FIELD"), currentTitle, otherTitle});
    setCurrent(current);
}

void CompareDialog::setCurrent(const ConfigurationModel& current) {
    current_ = current;
    fillRows();
}

// One group per node (per entry of the phone book), in the order of the
// tree; rows in the order of the model.
void CompareDialog::fillRows() {
    // clear deletes the previous rows, so each fill builds the whole tree again.
    rows_->clear();
    const std::vector<FieldChange> changes =
        source_ == Source::Device ? DiffWithDevice(current_, other_) : DiffModels(current_, other_);
    // Counts changed fields, not groups; the summary, the visibility of the rows and both buttons
    // depend on it.
    differences_ = static_cast<int>(changes.size());
    std::vector<std::pair<int, QTreeWidgetItem*>> groups;
    std::map<QString, QTreeWidgetItem*> groupOfPath;
    for (const FieldChange& change : changes) {
        const FieldName name = NameField(change.path, texts_);
        // A reference into the map: the first change with a given node path creates its group, and
        // later changes reuse it. Groups are keyed by the path text, so two nodes whose paths read
        // the same share one group.
        QTreeWidgetItem*& group = groupOfPath[name.nodePath];
        if (!group) {
            group = new QTreeWidgetItem({name.nodePath});
            group->setData(0, NodeRole, name.node);
            groups.emplace_back(name.node, group);
        }
        // A field without its own caption is named by the last part of its node path.
        auto* row = new QTreeWidgetItem(
            group, {name.caption.isEmpty() ? lastPart(name.nodePath) : name.caption,
                    FieldValueText(change.path, change.valueA, texts_),
                    FieldValueText(change.path, change.valueB, texts_)});
        row->setData(0, NodeRole, name.node);
        row->setToolTip(0, name.text());
        row->setData(0, Qt::AccessibleTextRole, DescribeFieldChange(change, texts_));
    }
    // A stable sort by node index, so groups of equal index keep the order of the diff; groups
    // made for nodes 5, 2, 5 end up as 2, 5, 5, with the two 5s in creation order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [node, group] : groups) {
        rows_->addTopLevelItem(group);
        // Spanning is set only after the item is in the tree, because it is stored by the tree for
        // its items.
        group->setFirstColumnSpanned(true);
        group->setExpanded(true);
    }
    rows_->resizeColumnToContents(0);
    rows_->resizeColumnToContents(1);
    // With no differences the tree is hidden and the summary alone says the configurations are the
    // same.
    rows_->setVisible(differences_ > 0);
    const QString count =
        uiText(texts_, "COMPARE_COUNT").replace(QLatin1String("%s"), QString::number(differences_));
    summary_->setText(differences_ == 0 ? uiText(texts_, "JOURNAL_COMPARE_SAME") : count);
    summary_->setAccessibleName(summary_->text());
    write_->setEnabled(differences_ > 0);
    take_->setEnabled(differences_ > 0);
}

void CompareDialog::onItemChosen(QTreeWidgetItem* item) {
    if (!item) return;
    const int node = item->data(0, NodeRole).toInt();
    // A negative node index emits nothing.
    if (node >= 0) emit nodeRequested(node);
}

} // namespace skarvion
