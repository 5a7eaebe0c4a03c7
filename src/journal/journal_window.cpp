/*
 * A dialog that lists journal entries through a JournalTableModel and acts on the selected rows.
 * Each filter control calls refresh, which builds a JournalFilter from the controls and reloads
 * the model. The model's reset and each selection change then decide which buttons are enabled.
 * Open, compare and export read entries again by id from the journal, and restore rebuilds their
 * configurations. Results leave the dialog through the openProject signal and the public
 * std::function members, and nothing is listed until refresh first runs.
 */
#include "journal/journal_window.h"

#include "journal/journal_recording.h"
#include "journal/journal_table_model.h"
#include "locale/failure_message.h"
#include "project/atomic_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Sets both names and returns the same widget, so a control can be created and named in one
// expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Dots are removed from the accessible name, so a caption "Export..." is read as "Export".
    b->setAccessibleName(QString(caption).remove('.'));
    return b;
}

QString entryTitle(const QString& format, qint64 id) {
    // Every %s in format becomes the id, so "Entry %s" with 42 gives "Entry 42".
    return QString(format).replace(QLatin1String("%s"), QString::number(id));
}

} // namespace

JournalWindow::JournalWindow(Journal& journal, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent), journal_(journal), texts_(texts),
      model_(new JournalTableModel(texts, this)) {
    setObjectName("JournalWindow");
    setWindowTitle(text("JOURNAL_CAPTION"));
    resize(980, 560);

    object_ = named(new QLineEdit, "JournalObject", text("JOURNAL_COL_OBJECT"));
    dates_ = named(new QCheckBox(text("JOURNAL_FILTER_DATES")), "JournalDates",
                   text("JOURNAL_FILTER_DATES"));
    // The range defaults to the past month up to today and stays disabled until the dates box is
    // checked.
    since_ = named(new QDateEdit(QDate::currentDate().addMonths(-1)), "JournalSince",
                   text("JOURNAL_FILTER_DATES"));
    until_ =
        named(new QDateEdit(QDate::currentDate()), "JournalUntil", text("JOURNAL_FILTER_UNTIL"));
    for (QDateEdit* edit : {since_, until_}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    operation_ = named(new QComboBox, "JournalOperation", text("JOURNAL_COL_OPERATION"));
    // refresh reads index 0 as no filter, 1 as read and 2 as write, so the item order must stay
    // the same.
    operation_->addItems(
        {text("JOURNAL_FILTER_ALL"), text("JOURNAL_OP_READ"), text("JOURNAL_OP_WRITE")});
    result_ = named(new QComboBox, "JournalResult", text("JOURNAL_COL_RESULT"));
    // refresh casts this index straight to JournalResultFilter, so the items must stay in that
    // enum's order.
    result_->addItems(
        {text("JOURNAL_FILTER_ALL"), text("JOURNAL_RESULT_DONE"), text("JOURNAL_FILTER_FAILED")});

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(text("JOURNAL_FILTER_OBJECT")));
    filters->addWidget(object_);
    filters->addWidget(dates_);
    filters->addWidget(since_);
    filters->addWidget(new QLabel(text("JOURNAL_FILTER_UNTIL")));
    filters->addWidget(until_);
    filters->addWidget(new QLabel(text("JOURNAL_FILTER_OPERATION")));
    filters->addWidget(operation_);
    filters->addWidget(new QLabel(text("JOURNAL_FILTER_RESULT")));
    filters->addWidget(result_);
    filters->addStretch();

    view_ = named(new QTableView, "JournalTable", text("JOURNAL_CAPTION"));
    view_->setModel(model_);
    // Whole rows are selected so that selectedRows counts entries, and extended selection allows
    // the two rows that compare needs.
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);

    open_ = button("JournalOpen", text("JOURNAL_BTN_OPEN"));
    compare_ = button("JournalCompare", text("JOURNAL_BTN_COMPARE"));
    compareProject_ = button("JournalCompareProject", text("JOURNAL_BTN_COMPARE_PROJECT"));
    export_ = button("JournalExport", text("JOURNAL_BTN_EXPORT"));
    QPushButton* close = button("JournalClose", text("JOURNAL_BTN_CLOSE"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {open_, compare_, compareProject_, export_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(view_);
    layout->addLayout(buttons);

    // The default export chooser turns a cancelled dialog's empty path into nullopt.
    chooseExportFile = [this]() -> std::optional<QString> {
        const QString path = QFileDialog::getSaveFileName(this, text("JOURNAL_BTN_EXPORT"), {},
                                                          QStringLiteral("JSON (*.json)"));
        if (path.isEmpty()) return std::nullopt;
        return path;
    };
    showError = [this](const QString& message) {
        QMessageBox::warning(this, text("JOURNAL_CAPTION"), message);
    };

    connect(object_, &QLineEdit::textChanged, this, &JournalWindow::refresh);
    // The date edits follow the box, and the list reloads both with and without the range.
    connect(dates_, &QCheckBox::toggled, this, [this](bool on) {
        since_->setEnabled(on);
        until_->setEnabled(on);
        refresh();
    });
    for (QDateEdit* edit : {since_, until_})
        connect(edit, &QDateEdit::dateChanged, this, &JournalWindow::refresh);
    for (QComboBox* box : {operation_, result_})
        connect(box, &QComboBox::currentIndexChanged, this, &JournalWindow::refresh);
    connect(open_, &QPushButton::clicked, this, &JournalWindow::openSelected);
    connect(view_, &QTableView::doubleClicked, this, &JournalWindow::openSelected);
    connect(compare_, &QPushButton::clicked, this, &JournalWindow::compareSelected);
    connect(compareProject_, &QPushButton::clicked, this, &JournalWindow::compareWithProject);
    connect(export_, &QPushButton::clicked, this, &JournalWindow::exportSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JournalWindow::updateButtons);
    // A reset clears the selection, so the buttons are also updated after each reload.
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalWindow::updateButtons);
    // currentProject is still empty here, so compare-with-project starts disabled.
    updateButtons();
}

void JournalWindow::refresh() {
    JournalFilter filter;
    // A filter of blanks only sets no object filter.
    if (const QString object = object_->text().trimmed(); !object.isEmpty()) filter.object = object;
    if (dates_->isChecked()) {
        // Whole days are used: since starts at the beginning of its day and until ends at the end
        // of its day, so one date covers that full day.
        filter.since = since_->date().startOfDay();
        filter.until = until_->date().endOfDay();
    }
    if (operation_->currentIndex() > 0)
        filter.operation =
            operation_->currentIndex() == 1 ? JournalOperation::Read : JournalOperation::Write;
    filter.result = static_cast<JournalResultFilter>(result_->currentIndex());
    const JournalResult result = model_->show(journal_, filter);
    // The error is shown after show has already cleared the model, and the columns are still
    // resized to the now empty table.
    if (!result.ok()) showError(JournalProblemText(result, journal_.location(), texts_));
    view_->resizeColumnsToContents();
}

QList<qint64> JournalWindow::selectedIds() const {
    QList<qint64> ids;
    // Ids come in selection order and are not sorted; callers that need an order sort them.
    for (const QModelIndex& row : view_->selectionModel()->selectedRows())
        ids << model_->entryId(row.row());
    return ids;
}

void JournalWindow::updateButtons() {
    const qsizetype selected = view_->selectionModel()->selectedRows().size();
    open_->setEnabled(selected == 1);
    compare_->setEnabled(selected == 2);
    // A project is needed too, but this state changes only on a selection change or a reload.
    compareProject_->setEnabled(selected == 1 && currentProject && currentProject());
    export_->setEnabled(selected > 0);
}

std::optional<ConfigurationModel> JournalWindow::restore(qint64 id) {
    const JournalEntryRead read = journal_.entry(id);
    // A journal that cannot be read shows its problem text; a missing entry and a configuration
    // that cannot be restored both show the restore message with the id.
    if (!read.result.ok()) {
        showError(JournalProblemText(read.result, journal_.location(), texts_));
        return std::nullopt;
    }
    QString message = text("JOURNAL_ERR_RESTORE").replace(QLatin1String("%s"), QString::number(id));
    if (!read.entry) {
        showError(message);
        return std::nullopt;
    }
    auto restored = RestoreConfiguration(*read.entry);
    if (!restored.ok()) {
        // The restore failure's own message is added in parentheses.
        showError(message + " (" + FailureMessage(restored.failure(), texts_) + ')');
        return std::nullopt;
    }
    return std::move(restored).value();
}

void JournalWindow::openSelected() {
    const QList<qint64> ids = selectedIds();
    if (ids.size() != 1) return;
    // Nothing is emitted when restore fails, because it has already shown the error.
    if (const auto model = restore(ids.first())) emit openProject(*model);
}

void JournalWindow::compareSelected() {
    QList<qint64> ids = selectedIds();
    if (ids.size() != 2) return;
    // Sorting puts the lower id on the left, so selecting 9 and then 4 compares 4 with 9.
    std::sort(ids.begin(), ids.end());
    const auto older = restore(ids[0]);
    // The second entry is read only if the first succeeded, so at most one error is shown.
    const auto newer = older ? restore(ids[1]) : std::nullopt;
    if (!newer || !showComparison) return;
    showComparison(*older, entryTitle(text("JOURNAL_ENTRY"), ids[0]), *newer,
                   entryTitle(text("JOURNAL_ENTRY"), ids[1]));
}

void JournalWindow::compareWithProject() {
    const QList<qint64> ids = selectedIds();
    const ConfigurationModel* project = currentProject ? currentProject() : nullptr;
    // Checked again on the click, because the project may have closed since the button was
    // enabled.
    if (ids.size() != 1 || !project || !showComparison) return;
    if (const auto entry = restore(ids.first()))
        showComparison(*entry, entryTitle(text("JOURNAL_ENTRY"), ids.first()), *project,
                       text("JOURNAL_COMPARE_PROJECT"));
}

void JournalWindow::exportSelected() {
    std::vector<JournalEntry> entries;
    // The first entry that cannot be read stops the export before any file is asked for, while ids
    // with no entry are skipped.
    for (const qint64 id : selectedIds()) {
        const JournalEntryRead read = journal_.entry(id);
        if (!read.result.ok()) {
            showError(JournalProblemText(read.result, journal_.location(), texts_));
            return;
        }
        if (read.entry) entries.push_back(*read.entry);
    }
    // Entries are written in id order, whatever the selection order.
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry& a, const JournalEntry& b) { return a.id < b.id; });
    const auto path = chooseExportFile();
    if (!path) return;
    const Status saved = SaveAtomically(*path, JournalEntriesToJson(entries, true));
    // Only a failed save is reported; a successful export shows nothing.
    if (!saved.ok()) showError(FailureMessage(saved.failure(), texts_));
}

} // namespace skarvion
