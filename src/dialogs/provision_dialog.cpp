/*
 * Provisions devices in a batch from a project template and a CSV table of sites, one site per
 * table row. load checks both files, shows every table row, and reports the check's outcome in the
 * label; only a clean check enables Start. start hands RunSiteBatch a set of callbacks: a stop
 * poll that also processes events, a connection question, the device write followed by saving the
 * row's project file and optional PDF report beside the table, a question after a failure, and a
 * state report per row. While the batch runs, Stop and Close only set stop_, which the batch reads
 * at its next poll.
 */
#include "dialogs/provision_dialog.h"

#include "locale/failure_message.h"
#include "project/configuration_loading.h"
#include "project/csv_table.h"
#include "project/input_file.h"
#include "project/project_file.h"
#include "summary/report_layout.h"
#include "summary/report_painter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// The column order of rows_; ColumnCount sizes the table.
enum Column { RowColumn, NameColumn, StateColumn, ColumnCount };

// The questions as message boxes over the dialog.
class MessageBoxAsker : public ProvisionAsker {
  public:
    // Used when the constructor gets no asker; otherwise the caller's asker is used and not owned.
    explicit MessageBoxAsker(QWidget* parent) : parent_(parent) {}
    // Ok is the default button, so Enter answers yes; Cancel gives false.
    bool deviceConnected(const QString& question) override {
        return QMessageBox::question(parent_, QString(), question,
                                     QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok;
    }
    AfterFailure afterFailure(const QString& text) override {
        const auto button = QMessageBox::warning(
            parent_, QString(), text, QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Abort,
            QMessageBox::Retry);
        // Retry maps to Retry, Ignore to Skip, and any other button to Stop.
        if (button == QMessageBox::Retry) return AfterFailure::Retry;
        return button == QMessageBox::Ignore ? AfterFailure::Skip : AfterFailure::Stop;
    }

  private:
    QWidget* parent_;
};

// Row 3 named "Hall" gives "3 (Hall)"; a row named "3" gives just "3".
QString rowName(const Site& site) {
    return QString::number(site.row) +
           (site.name == QString::number(site.row) ? QString() : QString(" (%1)").arg(site.name));
}

} // namespace

// ownAsker_ is created only when no asker is passed, and asker_ points to whichever asker is used.
ProvisionDialog::ProvisionDialog(const LanguageTexts& texts, DeviceWriter writer, QWidget* parent,
                                 ProvisionAsker* asker)
    : QDialog(parent), texts_(texts), writer_(std::move(writer)),
      ownAsker_(asker ? nullptr : std::make_unique<MessageBoxAsker>(this)),
      asker_(asker ? asker : ownAsker_.get()), templateEdit_(new QLineEdit(this)),
      tableEdit_(new QLineEdit(this)), reportsBox_(new QCheckBox(text("PROV_REPORTS"), this)),
      checkLabel_(new QLabel(this)), rows_(new QTableWidget(0, ColumnCount, this)),
      startButton_(new QPushButton(text("PROV_START"), this)),
      stopButton_(new QPushButton(text("PROV_STOP"), this)) {
    setObjectName(QStringLiteral("ProvisionDialog"));
    setWindowTitle(text("PROV_CAPTION"));

    auto* files = new QGridLayout;
    // Both file rows are built the same way: a label, a path field and a Browse button that calls
    // the row's chooser.
    const struct {
        const char* key;
        QLineEdit* edit;
        void (ProvisionDialog::*choose)();
    } fileRows[] = {{"PROV_TEMPLATE", templateEdit_, &ProvisionDialog::chooseTemplate},
                    {"PROV_TABLE", tableEdit_, &ProvisionDialog::chooseTable}};
    int line = 0;
    for (const auto& row : fileRows) {
        auto* label = new QLabel(text(row.key), this);
        label->setBuddy(row.edit);
        row.edit->setAccessibleName(text(row.key));
        // Finishing an edit of either path reloads the check; reload ignores it until both paths
        // are set.
        connect(row.edit, &QLineEdit::editingFinished, this, &ProvisionDialog::reload);
        auto* browse = new QPushButton(text("PROV_BROWSE"), this);
        browse->setAccessibleName(text(row.key) + ' ' + text("PROV_BROWSE"));
        connect(browse, &QPushButton::clicked, this, row.choose);
        files->addWidget(label, line, 0);
        files->addWidget(row.edit, line, 1);
        files->addWidget(browse, line, 2);
        ++line;
    }
    templateEdit_->setObjectName(QStringLiteral("EditTemplate"));
    tableEdit_->setObjectName(QStringLiteral("EditTable"));
    reportsBox_->setObjectName(QStringLiteral("CheckReports"));
    checkLabel_->setObjectName(QStringLiteral("LabelCheck"));
    checkLabel_->setWordWrap(true);
    checkLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    rows_->setObjectName(QStringLiteral("TableRows"));
    rows_->setAccessibleName(text("PROV_TABLE"));
    rows_->setHorizontalHeaderLabels(
        {text("PROV_COL_ROW"), text("PROV_COL_NAME"), text("PROV_COL_STATE")});
    rows_->horizontalHeader()->setStretchLastSection(true);
    rows_->verticalHeader()->hide();
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setMinimumSize(520, 240);

    startButton_->setObjectName(QStringLiteral("StartBtn"));
    stopButton_->setObjectName(QStringLiteral("StopBtn"));
    // Start is enabled only by a successful load, and Stop only while a batch runs.
    startButton_->setEnabled(false);
    stopButton_->setEnabled(false);
    connect(startButton_, &QPushButton::clicked, this, &ProvisionDialog::start);
    // Stop only sets the flag; the batch sees it at its next poll.
    connect(stopButton_, &QPushButton::clicked, this, [this] { stop_ = true; });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(startButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(stopButton_, QDialogButtonBox::ActionRole);
    // Close goes through the overridden reject, so during a batch it requests a stop instead of
    // closing.
    connect(buttons, &QDialogButtonBox::rejected, this, &ProvisionDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(reportsBox_);
    layout->addWidget(checkLabel_);
    layout->addWidget(rows_);
    layout->addWidget(buttons);
}

// The focus leaving a path field as the dialog goes would reload the table
// into a dialog half taken apart.
ProvisionDialog::~ProvisionDialog() {
    templateEdit_->disconnect(this);
    tableEdit_->disconnect(this);
}

QString ProvisionDialog::text(const char* key) const {
    return uiText(texts_, key);
}

void ProvisionDialog::chooseTemplate() {
    const QString path = QFileDialog::getOpenFileName(
        this, text("PROV_TEMPLATE"), QFileInfo(templateEdit_->text()).absolutePath(),
        QStringLiteral("Skarvion 2050 (*.SK2050 *.sk2050 *.json)"));
    // Cancelling the file dialog leaves the path and the loaded rows as they were.
    if (path.isEmpty()) return;
    templateEdit_->setText(path);
    reload();
}

void ProvisionDialog::chooseTable() {
    const QString path = QFileDialog::getOpenFileName(
        this, text("PROV_TABLE"), QFileInfo(tableEdit_->text()).absolutePath(), "CSV (*.csv)");
    if (path.isEmpty()) return;
    tableEdit_->setText(path);
    reload();
}

void ProvisionDialog::reload() {
    // Nothing is reloaded during a batch, while the dialog is hidden, or until both paths are
    // filled in.
    if (running_ || !isVisible() || templateEdit_->text().isEmpty() || tableEdit_->text().isEmpty())
        return;
    load(templateEdit_->text(), tableEdit_->text());
}

bool ProvisionDialog::load(const QString& templatePath, const QString& tablePath) {
    templateEdit_->setText(templatePath);
    tableEdit_->setText(tablePath);
    // Earlier sites, states and rows are cleared and Start is disabled first, so a failed check
    // leaves nothing to start.
    sites_.clear();
    states_.clear();
    rows_->setRowCount(0);
    startButton_->setEnabled(false);

    // The checks run in order: template, table file, CSV syntax, then sites. The first failure is
    // shown in the label and ends the load.
    const auto templateModel = LoadConfiguration(templatePath);
    if (!templateModel.ok()) {
        checkLabel_->setText(FailureMessage(templateModel.failure(), texts_));
        return false;
    }
    // A table larger than MaxCsvTableSize fails with the "FILE_ERR_TOO_LARGE_SITES" message.
    const auto bytes = ReadInputFile(tablePath, {MaxCsvTableSize, "FILE_ERR_TOO_LARGE_SITES"});
    if (!bytes.ok()) {
        checkLabel_->setText(FailureMessage(bytes.failure(), texts_));
        return false;
    }
    const auto table = ParseCsv(*bytes);
    if (!table.ok()) {
        const CsvFailure& bad = table.failure();
        // The message reads "file: line: reason", for example "sites.csv: 4: …".
        checkLabel_->setText(QString("%1: %2: %3")
                                 .arg(QFileInfo(tablePath).fileName())
                                 .arg(bad.line)
                                 .arg(KeyedTextIn(bad.reason, texts_)));
        return false;
    }
    auto sites = BuildSites(*templateModel, *table);
    // Rows are shown even when building the sites fails, so the failing row carries its reason.
    showRows(*table, sites.ok() ? std::nullopt : std::optional<SiteFailure>(sites.failure()));
    if (!sites.ok()) {
        checkLabel_->setText(QFileInfo(tablePath).fileName() + ": " +
                             DescribeSiteFailure(sites.failure(), texts_));
        return false;
    }
    sites_ = std::move(*sites);
    states_.assign(sites_.size(), SiteState::NotStarted);
    // Set only on success: each row's files are written into the table's folder.
    folder_ = QFileInfo(tablePath).absolutePath();
    // "%s" in the text is replaced by the number of sites.
    checkLabel_->setText(text("PROV_ROWS_OK").replace("%s", QString::number(sites_.size())));
    startButton_->setEnabled(true);
    return true;
}

// Every row of the table, the one that failed the check with its reason.
void ProvisionDialog::showRows(const CsvTable& table, const std::optional<SiteFailure>& failure) {
    // The name column is found by its header; when it is missing, every name is blank.
    const qsizetype nameColumn = table.header.indexOf(SiteNameColumn);
    rows_->setRowCount(static_cast<int>(table.rows.size()));
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const int row = static_cast<int>(k);
        const QString name = nameColumn >= 0 ? table.rows[k].cells[nameColumn] : QString();
        rows_->setItem(row, RowColumn, new QTableWidgetItem(QString::number(row + 1)));
        rows_->setItem(row, NameColumn, new QTableWidgetItem(name));
        // Failure rows are 1-based, so table index k matches failure row k + 1.
        const bool bad = failure && failure->row == row + 1;
        rows_->setItem(
            row, StateColumn,
            new QTableWidgetItem(bad ? KeyedTextIn(failure->reason, texts_) : QString()));
    }
}

void ProvisionDialog::setState(std::size_t index, const QString& state) {
    // Each state replaces the cell's item and scrolls to it, so the current row stays visible
    // during a batch.
    rows_->setItem(static_cast<int>(index), StateColumn, new QTableWidgetItem(state));
    rows_->scrollToItem(rows_->item(static_cast<int>(index), StateColumn));
}

QString ProvisionDialog::projectFile(const Site& site) const {
    // Site "Hall" gives "Hall.SK2050" in the table's folder.
    return QDir(folder_).filePath(site.name + ".SK2050");
}

// The row's project file and, when asked for, its report, beside the table.
QString ProvisionDialog::saveRowFiles(const Site& site) const {
    // An empty result means success. A failed project write returns at once, so no report is made
    // for that row.
    const QString project = projectFile(site);
    if (const Status saved = WriteProjectFile(project, site.model); !saved.ok())
        return FailureMessage(saved.failure(), texts_);
    if (!reportsBox_->isChecked()) return {};
    const ReportPages pages = LayOutReport({site.model, texts_, {}});
    const QString report = QDir(folder_).filePath(site.name + ".pdf");
    if (const Status saved = WriteReportPdf(report, pages, QFileInfo(project).fileName());
        !saved.ok())
        return FailureMessage(saved.failure(), texts_);
    return {};
}

QString ProvisionDialog::provisionRow(const Site& site) {
    // The writer gets the site and its project path and returns an empty string on success. Only
    // then are the row's files saved, so a failed device write saves nothing.
    const QString failure = writer_(site, projectFile(site));
    return failure.isEmpty() ? saveRowFiles(site) : failure;
}

void ProvisionDialog::start() {
    // processEvents in the stop poll can deliver another Start click, so a second run is refused
    // while one is going.
    if (sites_.empty() || running_) return;
    running_ = true;
    stop_ = false;
    startButton_->setEnabled(false);
    stopButton_->setEnabled(true);
    // Clears the state column of every row before the run.
    for (std::size_t k = 0; k < sites_.size(); ++k)
        setState(k, QString());
    // Site rows are 1-based table rows, matching showRows, so row 1 is index 0.
    const auto indexOf = [this](const Site& site) { return std::size_t(site.row - 1); };
    const SiteBatchSteps steps{
        [this] {
            // Handles pending events so that Stop and Close clicks take effect between steps; true
            // tells the batch to stop.
            QCoreApplication::processEvents();
            return stop_;
        },
        [this](const Site& site) {
            return asker_->deviceConnected(text("PROV_CONNECT").replace("%s", rowName(site)));
        },
        [this](const Site& site) { return provisionRow(site); },
        [this](const Site& site, const QString& failure) {
            return asker_->afterFailure(text("PROV_FAILED").replace("%s", rowName(site)) + "\n\n" +
                                        failure);
        },
        [this, indexOf](const Site& site, SiteState state, const QString& failure) {
            // The state's text gets the failure text in place of "%s"; for a row that is done the
            // failure text is empty.
            const char* key = state == SiteState::Done      ? "PROV_STATE_DONE"
                              : state == SiteState::Skipped ? "PROV_STATE_SKIPPED"
                                                            : "PROV_STATE_FAILED";
            setState(indexOf(site), text(key).replace("%s", failure));
        }};
    // The batch's result replaces states_, and tellSummary counts those states.
    states_ = RunSiteBatch(sites_, steps);
    running_ = false;
    stopButton_->setEnabled(false);
    startButton_->setEnabled(true);
    tellSummary();
}

void ProvisionDialog::reject() {
    // While running, closing only asks for a stop; the dialog stays open until the batch returns.
    if (running_) {
        stop_ = true;
        return;
    }
    QDialog::reject();
}

void ProvisionDialog::tellSummary() {
    // Five done, one failed and two skipped give "5, 1, 2" in place of "%s".
    int done = 0, failed = 0, skipped = 0;
    for (SiteState state : states_) {
        done += state == SiteState::Done;
        failed += state == SiteState::Failed;
        skipped += state == SiteState::Skipped;
    }
    checkLabel_->setText(
        text("PROV_SUMMARY")
            .replace("%s", QString("%1, %2, %3").arg(done).arg(failed).arg(skipped)));
}

} // namespace skarvion
