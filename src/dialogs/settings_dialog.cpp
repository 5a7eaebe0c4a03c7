/*
 * Builds a four-tab settings dialog (general, port, line, language) whose controls are filled from
 * Preferences and written back to them. The tabs are created in a fixed order, and both applyTexts
 * and execOnPage address them by position 0 to 3. execOnPage loads the stored values, keeps a
 * snapshot for Cancel, runs the dialog modally, puts the snapshot back if it was not accepted, and
 * then always stores; the destructor stores once more. The line page comes from a static table of
 * fixed serial settings shown in disabled controls, whose texts applyTexts fills in later. The
 * port list takes its tooltips and the Find search from an optional lister, and it marks the
 * simulated-device entry with item data rather than recognising it by text.
 */
#include "dialogs/settings_dialog.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"
#include "link/port_description.h"
#include "link/port_watch.h"
#include "locale/language_list.h"
#include "locale/stored_choices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace skarvion {

namespace {

// Bounds handed to the recent-files NumberEdit, so the stored count stays within 1 to 10.
constexpr int MinFileListLength = 1;
constexpr int MaxFileListLength = 10;

// One shown value of the fixed line settings: a language text or a number.
struct LineItem {
    // The language key of the shown text, or null when the item is the literal in `number`.
    const char* key;
    const char* number = nullptr;
};

// Prefers the key: an item with a key is translated, and one without shows its number unchanged.
// For example, {nullptr, "9600"} shows "9600" in every language.
QString lineItemText(const LanguageTexts& texts, const LineItem& item) {
    return item.key ? uiText(texts, item.key) : QString::fromLatin1(item.number);
}

// One row of the line page: a disabled list or group of radio buttons that
// shows the fixed setting.
struct LineRow {
    // `list` picks a combo box over a radio group; `items` are in shown order; `current` is the
    // preselected item's index within `items`.
    const char* labelKey;
    const char* name;
    bool list;
    std::vector<LineItem> items;
    int current;
};

// The table is built once, on the first call. The index is not range-checked, so it must stay
// below LineRows. For example, lineRow(0) is the rate list with current 5, which preselects
// "9600".
const LineRow& lineRow(std::size_t index) {
    static const LineRow rows[] = {
        {"F4_OPT_L3_B_RATE",
         "ComboBox2",
         true,
         {{nullptr, "110"},
          {nullptr, "300"},
          {nullptr, "1200"},
          {nullptr, "2400"},
          {nullptr, "4800"},
          {nullptr, "9600"},
          {nullptr, "19200"},
          {nullptr, "38400"},
          {nullptr, "57600"},
          {nullptr, "115200"}},
         5},
        {"F4_OPT_L3_DATA_B",
         "RadioGroup1",
         false,
         {{nullptr, "5"}, {nullptr, "6"}, {nullptr, "7"}, {nullptr, "8"}},
         3},
        {"F4_OPT_L3_PARITY",
         "ComboBox3",
         true,
         {{"F4_OPT_L3_PARITY_V1"},
          {"F4_OPT_L3_PARITY_V2"},
          {"F4_OPT_L3_PARITY_V3"},
          {"F4_OPT_L3_PARITY_V4"},
          {"F4_OPT_L3_PARITY_V5"}},
         0},
        {"F4_OPT_L3_STOP_B",
         "RadioGroup2",
         false,
         {{nullptr, "1"}, {nullptr, "1.5"}, {nullptr, "2"}},
         0},
        {"F4_OPT_L3_HARD_F",
         "RadioGroup3",
         false,
         {{"F4_OPT_L3_C_VAR1"}, {"F4_OPT_L3_C_VAR2"}, {"F4_OPT_L3_C_VAR3"}},
         1},
        {"F4_OPT_L3_SOFT_F", "RadioGroup4", false, {{"F4_OPT_L3_C_VAR1"}, {"F4_OPT_L3_C_VAR4"}}, 0},
        {"F4_OPT_L3_DTR_CON",
         "RadioGroup5",
         false,
         {{"F4_OPT_L3_C_VAR5"}, {"F4_OPT_L3_C_VAR6"}},
         0},
    };
    return rows[index];
}

// LineRows must equal the table's entry count. FirstFlowRow is the first row placed in the
// flow-control form instead of the base form.
constexpr std::size_t LineRows = 7;
constexpr std::size_t FirstFlowRow = 4;
// The titles of the line page's groups, in the order they are made.
constexpr const char* LineGroupTitles[] = {"F4_OPT_L3_BASE_S", "F4_OPT_L3_ADV_SET",
                                           "F4_OPT_L3_FLOW_C"};

// The buttons are made without text; showLineRow labels them later, by position. With `current` in
// range, exactly one of them starts checked.
QWidget* fixedChoice(const LineRow& row) {
    auto* group = new QGroupBox;
    group->setObjectName(row.name);
    // A row of its form, without a frame of its own, so the page fits a small screen.
    group->setFlat(true);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        auto* button = new QRadioButton;
        button->setChecked(static_cast<int>(i) == row.current);
        layout->addWidget(button);
    }
    group->setEnabled(false);
    return group;
}

// Empty items are added, one per table item, so that showLineRow can set each text by its index
// after a language change.
QWidget* fixedList(const LineRow& row) {
    auto* box = new QComboBox;
    box->setObjectName(row.name);
    for (std::size_t i = 0; i < row.items.size(); ++i)
        box->addItem(QString());
    box->setCurrentIndex(row.current);
    box->setEnabled(false);
    return box;
}

// Puts the row's texts on its control.
void showLineRow(const LineRow& row, QWidget* control, const LanguageTexts& texts) {
    // A combo box gets its texts by item index.
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        for (std::size_t i = 0; i < row.items.size(); ++i)
            box->setItemText(static_cast<int>(i), lineItemText(texts, row.items[i]));
        return;
    }
    // A radio group is labelled by the order in which its buttons come back as children, which is
    // the order fixedChoice added them; item i goes to button i.
    const QList<QRadioButton*> buttons = control->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(lineItemText(texts, row.items[static_cast<std::size_t>(i)]));
}

// The port entry that starts the simulated device carries this mark.
constexpr int SimulatedDeviceRole = Qt::UserRole + 1;

// Strips one trailing slash or backslash so that a folder chosen in the file dialog can be
// compared with a program directory that ends in one. For example, "C:/Prog/" becomes "C:/Prog",
// while a lone "/" stays as it is.
QString withoutTrailingSeparator(const QString& path) {
    return path.size() > 1 && (path.endsWith('/') || path.endsWith('\\')) ? path.chopped(1) : path;
}

} // namespace

// The pages must be built in this order, because tab indices 0 to 3 are later cast from Page and
// retitled by index. The language list must exist before the selector is filled, and applyTexts
// runs last because it writes into every control built above.
SettingsDialog::SettingsDialog(Preferences& preferences, const LanguageTexts& texts,
                               const QString& programDirectory, QWidget* parent)
    : QDialog(parent), preferences_(preferences), texts_(texts),
      programDirectory_(programDirectory) {
    setObjectName("OptionForm");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    buildGeneralPage();
    buildPortPage();
    buildLinePage();
    buildLanguagePage();

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(QDialogButtonBox::Ok);
    okButton_->setObjectName("BitBtn1");
    cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton_->setObjectName("BitBtn2");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);

    models_ = buildDeviceModelList(preferences_);
    languages_ = buildLanguageList(preferences_);
    fillLanguageSelector();
    applyTexts();
}

// Storing here writes the shown values even when the dialog is destroyed without a further
// execOnPage.
SettingsDialog::~SettingsDialog() {
    storeValues();
}

void SettingsDialog::buildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    fileListLabel_ = new QLabel;
    fileListLabel_->setObjectName("Label4");
    fileListLength_ = new NumberEdit;
    fileListLength_->setObjectName("EditLetNum1");
    fileListLength_->setNumberCount(2);
    fileListLength_->setMinNumber(MinFileListLength);
    fileListLength_->setMaxNumber(MaxFileListLength);
    fileListUpDown_ = new UpDown;
    fileListUpDown_->setObjectName("UpDown1");
    fileListUpDown_->setAssociate(fileListLength_);

    workDirGroup_ = new QGroupBox;
    workDirGroup_->setObjectName("GroupBox7");
    workDirEdit_ = new QLineEdit;
    workDirEdit_->setObjectName("Edit3");
    // Read-only, so the path changes only through the browse button or the program-directory box,
    // both of which go through showWorkingDirectory.
    workDirEdit_->setReadOnly(true);
    programDirBox_ = new QCheckBox;
    programDirBox_->setObjectName("CheckBox4");
    browseButton_ = new QPushButton("...");
    browseButton_->setObjectName("Button3");
    // This uses clicked rather than toggled: showWorkingDirectory's setChecked does not emit
    // clicked, so setting the box from code does not re-enter the handler.
    connect(programDirBox_, &QCheckBox::clicked, this, &SettingsDialog::onProgramDirectoryToggled);
    connect(browseButton_, &QPushButton::clicked, this, &SettingsDialog::onBrowse);

    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(workDirEdit_, 1);
    dirRow->addWidget(browseButton_);
    auto* groupLayout = new QVBoxLayout(workDirGroup_);
    groupLayout->addLayout(dirRow);
    groupLayout->addWidget(programDirBox_);

    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(fileListLabel_);
    lengthRow->addWidget(fileListLength_);
    lengthRow->addWidget(fileListUpDown_);
    lengthRow->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lengthRow);
    layout->addWidget(workDirGroup_);
    layout->addStretch();
    pages_->addTab(page, QString());
}

void SettingsDialog::buildPortPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    portLabel_ = new QLabel;
    portLabel_->setObjectName("Label7");
    // Editable, so that a device the system does not list can be named by its path.
    portSelector_ = new QComboBox;
    portSelector_->setObjectName("ComboBox7");
    portSelector_->setEditable(true);
    // Typed text is not added to the list; selectedPort reads it from currentText instead.
    portSelector_->setInsertPolicy(QComboBox::NoInsert);
    portSelector_->setMinimumContentsLength(24);
    // activated fires only on a user choice, so the setCurrentIndex calls in setPorts and findPort
    // never start the simulator.
    connect(portSelector_, &QComboBox::activated, this, &SettingsDialog::onPortChosen);
    auto* layout = new QFormLayout(page);
    findButton_ = new QPushButton;
    findButton_->setObjectName("FindPort");
    // A lambda is used so that findPort runs with its default timeout and poll interval.
    connect(findButton_, &QPushButton::clicked, this, [this] { findPort(); });
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portSelector_, 1);
    portRow->addWidget(findButton_);
    layout->addRow(portLabel_, portRow);
    verifyBox_ = new QCheckBox;
    verifyBox_->setObjectName("VerifyAfterWrite");
    layout->addRow(verifyBox_);
    pages_->addTab(page, QString());
}

// The line settings of the CPU port are fixed; the page only shows them, in
// their titled groups: the base settings (rows 0-3), and the advanced ones
// with the device check and the flow control (rows 4-6).
void SettingsDialog::buildLinePage() {
    linePage_ = new QWidget;
    linePage_->setObjectName("TabSheet3");
    // Each group is pushed to lineGroups_ in creation order, which matches LineGroupTitles, so
    // applyTexts can title group i with entry i. Disabling a group also disables every control
    // inside it.
    const auto titledGroup = [this](const char* name) {
        auto* group = new QGroupBox;
        group->setObjectName(name);
        group->setEnabled(false);
        lineGroups_.push_back(group);
        return group;
    };
    QGroupBox* base = titledGroup("GroupBox1");
    QGroupBox* advanced = titledGroup("GroupBox2");
    QGroupBox* flow = titledGroup("GroupBox5");
    auto* baseRows = new QFormLayout(base);
    auto* flowRows = new QFormLayout(flow);
    for (std::size_t i = 0; i < LineRows; ++i) {
        const LineRow& row = lineRow(i);
        auto* label = new QLabel;
        QWidget* control = row.list ? fixedList(row) : fixedChoice(row);
        label->setBuddy(control);
        (i < FirstFlowRow ? baseRows : flowRows)->addRow(label, control);
        // The entries are pushed in table order, so lineControls_[i] belongs to lineRow(i).
        lineControls_.push_back({label, control});
    }
    deviceCheck_ = new QCheckBox;
    deviceCheck_->setObjectName("CheckBox1");
    auto* advancedLayout = new QVBoxLayout(advanced);
    advancedLayout->addWidget(deviceCheck_);
    advancedLayout->addWidget(flow);
    auto* layout = new QVBoxLayout(linePage_);
    layout->addWidget(base);
    layout->addWidget(advanced);
    layout->addStretch(1);
    pages_->addTab(linePage_, QString());
}

void SettingsDialog::buildLanguagePage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet5");
    languageLabel_ = new QLabel;
    languageLabel_->setObjectName("Label11");
    languageSelector_ = new QComboBox;
    languageSelector_->setObjectName("LangComboBox");
    // The choice is stored at once; it takes effect when OK applies the language.
    connect(languageSelector_, &QComboBox::activated, this, [this](int index) {
        preferences_.setSettingLanguage(languageAt(languages_, index).name);
    });
    addLanguageGroup_ = new QGroupBox;
    addLanguageGroup_->setObjectName("GroupBox9");
    addLanguageButton_ = new QPushButton;
    addLanguageButton_->setObjectName("Button4");
    connect(addLanguageButton_, &QPushButton::clicked, this, &SettingsDialog::onAddLanguage);
    auto* groupLayout = new QHBoxLayout(addLanguageGroup_);
    groupLayout->addWidget(addLanguageButton_);
    groupLayout->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(languageLabel_);
    row->addWidget(languageSelector_, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(addLanguageGroup_);
    layout->addStretch();
    pages_->addTab(page, QString());
}

// The key is kept alongside the page so that applyTexts can retitle it after a language change. It
// is found by indexOf because its tab position is not fixed.
void SettingsDialog::addPage(QWidget* page, const char* titleKey) {
    pages_->addTab(page, uiText(texts_, titleKey));
    addedPages_.emplace_back(page, titleKey);
}

void SettingsDialog::applyTexts() {
    auto text = [this](const char* key) { return uiText(texts_, key); };
    setWindowTitle(text("F4_OPT_CAPTION"));
    // These four indices are the order in which the constructor built the pages.
    pages_->setTabText(0, text("F4_OPT_L1_CAPTION"));
    pages_->setTabText(1, text("F4_OPT_L2_CAPTION"));
    pages_->setTabText(2, text("F4_OPT_L3_CAPTION"));
    pages_->setTabText(3, text("F4_OPT_L5_CAPTION"));
    for (const auto& [page, key] : addedPages_)
        pages_->setTabText(pages_->indexOf(page), text(key));
    fileListLabel_->setText(text("F4_OPT_L1_FILE_L"));
    workDirGroup_->setTitle(text("F4_OPT_L1_FILE_WD"));
    programDirBox_->setText(text("F4_OPT_L1_USE_PD"));
    portLabel_->setText(text("F4_OPT_L2_CPU_COM"));
    verifyBox_->setText(text("F4_VERIFY_WRITE"));
    findButton_->setText(text("F4_FIND_PORT"));
    // The accessible names are copied after the texts are set, so they follow the current
    // language.
    findButton_->setAccessibleName(findButton_->text());
    verifyBox_->setAccessibleName(verifyBox_->text());
    languageLabel_->setText(text("F4_OPT_L5_LANG"));
    addLanguageGroup_->setTitle(text("F4_OPT_L5_EX_S_L"));
    addLanguageButton_->setText(text("F4_OPT_L5_ADD_BT"));
    for (std::size_t i = 0; i < lineControls_.size(); ++i) {
        lineControls_[i].label->setText(text(lineRow(i).labelKey));
        showLineRow(lineRow(i), lineControls_[i].control, texts_);
    }
    deviceCheck_->setText(text("F4_OPT_L3_DEV_CH"));
    for (std::size_t i = 0; i < lineGroups_.size(); ++i)
        lineGroups_[i]->setTitle(text(LineGroupTitles[i]));
    // The simulated entry is found by its role mark, because its text changes with the language.
    const int simulated = portSelector_->findData(true, SimulatedDeviceRole);
    if (simulated >= 0) portSelector_->setItemText(simulated, text("F4_OPT_SIMULATED"));
    if (languageSelector_->count() > 0) languageSelector_->setItemText(0, text("F4_OPT_BUILT_IN"));
}

// A typed text equal to the simulated entry's current label also counts. The result is false when
// no simulated entry is offered.
bool SettingsDialog::isSimulatedDeviceEntry(const QString& text) const {
    const int simulated = portSelector_->findData(true, SimulatedDeviceRole);
    return simulated >= 0 && text == portSelector_->itemText(simulated);
}

// Built-in languages show the translated built-in label and the others show their names. The
// stored setting language then picks the current entry.
void SettingsDialog::fillLanguageSelector() {
    languageSelector_->clear();
    for (const LanguageInfo& language : languages_)
        languageSelector_->addItem(language.builtIn ? uiText(texts_, "F4_OPT_BUILT_IN")
                                                    : language.name);
    languageSelector_->setCurrentIndex(
        selectedLanguagePosition(languages_, preferences_.settingLanguage()));
}

// When no file count is stored, the editor keeps the number it already shows.
void SettingsDialog::loadStoredValues() {
    models_ = buildDeviceModelList(preferences_);
    if (const auto count = preferences_.fileCount()) fileListLength_->setNumber(*count);
    verifyBox_->setChecked(preferences_.verifyAfterWrite());
    const WorkingDirectory dir = resolveWorkPath(preferences_, programDirectory_);
    showWorkingDirectory(dir.path, dir.isProgramDirectory);
}

// Tooltips are matched by exact port name against each record the lister returns; a port with no
// matching record gets no tooltip.
void SettingsDialog::setPorts(const QStringList& ports, bool offerSimulatedDevice) {
    portSelector_->clear();
    portSelector_->addItems(ports);
    if (lister_) {
        const std::vector<SerialPortRecord> records = lister_();
        for (int i = 0; i < portSelector_->count(); ++i)
            for (const SerialPortRecord& record : records)
                if (QString::fromStdString(record.name) == portSelector_->itemText(i))
                    portSelector_->setItemData(
                        i, QString::fromStdString(DescribePort(record, texts_)), Qt::ToolTipRole);
    }
    // The index is resolved against the real ports only. The simulated entry is appended after
    // them, so it never shifts that index.
    const int index = resolveCpuPort(preferences_, ports);
    if (offerSimulatedDevice) {
        portSelector_->addItem(uiText(texts_, "F4_OPT_SIMULATED"));
        portSelector_->setItemData(portSelector_->count() - 1, true, SimulatedDeviceRole);
    }
    portSelector_->setCurrentIndex(index);
    // A stored port that is absent stays chosen, shown by its name.
    if (index < 0) portSelector_->setEditText(preferences_.cpuPort().value_or(QString()));
}

// Does nothing without a lister. The watch starts from the current names, and each poll reports a
// name once it appears. With the defaults there are up to 60 polls, 500 ms apart, over 30 s.
void SettingsDialog::findPort(int timeoutMs, int pollMs) {
    if (!lister_) return;
    const auto names = [this] {
        std::vector<std::string> list;
        for (const SerialPortRecord& record : lister_())
            list.push_back(record.name);
        return list;
    };
    PortWatch watch(names());
    QProgressDialog waiting(uiText(texts_, "F4_FIND_PROMPT"), uiText(texts_, "F4_FIND_STOP"), 0,
                            timeoutMs, this);
    waiting.setWindowModality(Qt::WindowModal);
    waiting.setMinimumDuration(0);
    std::optional<std::string> found;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // The lambda captures locals by reference, which works because the timer fires only while
    // waiting.exec() runs. done(1) or done(0) ends that exec. The progress value is capped at the
    // timeout.
    connect(&poll, &QTimer::timeout, &waiting, [&] {
        found = watch.update(names());
        waiting.setValue(static_cast<int>(std::min<qint64>(clock.elapsed(), timeoutMs)));
        if (found || clock.elapsed() >= timeoutMs) waiting.done(found ? 1 : 0);
    });
    poll.start(pollMs);
    waiting.exec();
    poll.stop();
    // Cancel also leaves found empty, but before the timeout, so the "none" message appears only
    // after a real timeout.
    if (!found) {
        if (clock.elapsed() >= timeoutMs)
            QMessageBox::information(this, QString(), uiText(texts_, "F4_FIND_NONE"));
        return;
    }
    const QString name = QString::fromStdString(*found);
    // A new name goes to the top of the list. The name is looked up again because inserting shifts
    // the indices.
    if (portSelector_->findText(name) < 0) portSelector_->insertItem(0, name);
    portSelector_->setCurrentIndex(portSelector_->findText(name));
}

QString SettingsDialog::selectedPort() const {
    const QString text = portSelector_->currentText().trimmed();
    // The simulated entry's label is never returned or stored as a port.
    return isSimulatedDeviceEntry(text) ? QString() : text;
}

// The answer is read right after emit, so the receiver has to fill the terminal during the emit,
// through a direct connection. The terminal is inserted at the chosen index, which pushes the
// simulated entry down so it stays offered.
void SettingsDialog::onPortChosen(int index) {
    if (!isSimulatedDeviceEntry(portSelector_->itemText(index))) return;
    QString terminal;
    emit simulatedDeviceRequested(&terminal);
    if (terminal.isEmpty()) {
        // Clears the edit text, so selectedPort returns empty after a failed start.
        portSelector_->setEditText(QString());
        return;
    }
    portSelector_->insertItem(index, terminal);
    portSelector_->setCurrentIndex(index);
}

// The values are loaded before the capture, so a Cancel goes back to the stored values.
// storeValues runs in both cases, and after a Cancel it writes those restored values.
bool SettingsDialog::execOnPage(Page page) {
    loadStoredValues();
    captureForCancel();
    applyTexts();
    pages_->setCurrentIndex(static_cast<int>(page));
    const bool accepted = exec() == QDialog::Accepted;
    if (!accepted) restoreCaptured();
    storeValues();
    return accepted;
}

bool SettingsDialog::verifyAfterWrite() const {
    return verifyBox_->isChecked();
}

int SettingsDialog::fileListLength() const {
    return fileListLength_->number();
}

QString SettingsDialog::workingDirectory() const {
    return workingDirectory_;
}

LanguageInfo SettingsDialog::selectedLanguage() const {
    return languageAt(languages_, languageSelector_->currentIndex());
}

void SettingsDialog::storeValues() {
    // Besides the shown values, this writes the selected model type from models_, and it finishes
    // with a sync.
    preferences_.setSettingPlugin(models_.selectedType);
    preferences_.setCpuPort(selectedPort());
    preferences_.setFileCount(fileListLength());
    preferences_.setVerifyAfterWrite(verifyAfterWrite());
    preferences_.setWorkPath(workingDirectory_);
    preferences_.sync();
}

// The language is not captured because its choice is stored the moment it is made.
void SettingsDialog::captureForCancel() {
    captured_ = {fileListLength(),
                 workingDirectory_,
                 programDirBox_->isChecked(),
                 portSelector_->currentIndex(),
                 portSelector_->currentText(),
                 verifyBox_->isChecked()};
}

void SettingsDialog::restoreCaptured() {
    fileListLength_->setNumber(captured_.fileListLength);
    showWorkingDirectory(captured_.workingDirectory, captured_.programDirectory);
    portSelector_->setCurrentIndex(captured_.portIndex);
    // The text is set after the index so that a port typed in without a list entry, at index -1,
    // is shown again.
    portSelector_->setEditText(captured_.portText);
    verifyBox_->setChecked(captured_.verifyAfterWrite);
}

void SettingsDialog::showWorkingDirectory(const QString& path, bool isProgramDirectory) {
    workingDirectory_ = path;
    workDirEdit_->setText(QDir::toNativeSeparators(path));
    programDirBox_->setChecked(isProgramDirectory);
    QPalette palette = workDirEdit_->palette();
    // The program directory is shown in the placeholder colour. Any other path gets the dialog's
    // normal text colour, which undoes that greying.
    palette.setColor(QPalette::Text, isProgramDirectory ? palette.color(QPalette::PlaceholderText)
                                                        : QWidget::palette().color(QPalette::Text));
    workDirEdit_->setPalette(palette);
}

void SettingsDialog::onProgramDirectoryToggled(bool checked) {
    if (checked) {
        // The current folder is remembered so that unchecking the box can return to it.
        savedDirectory_ = workingDirectory_;
        showWorkingDirectory(programDirectory_, true);
        return;
    }
    // This returns to the remembered folder only if it differs from the program directory, both
    // with and without a trailing separator. For example, a remembered "C:/Prog" against
    // "C:/Prog/" leads to a folder prompt instead.
    if (!savedDirectory_.isEmpty() &&
        savedDirectory_ != withoutTrailingSeparator(programDirectory_) &&
        savedDirectory_ != programDirectory_) {
        showWorkingDirectory(savedDirectory_, false);
        return;
    }
    const QString chosen = chooseFolder();
    // Cancelling the prompt, or picking the program folder itself, puts the box back in the
    // checked state.
    if (chosen.isEmpty() || chosen == withoutTrailingSeparator(programDirectory_))
        showWorkingDirectory(programDirectory_, true);
    else
        showWorkingDirectory(chosen, false);
}

void SettingsDialog::onBrowse() {
    const QString chosen = chooseFolder();
    if (chosen.isEmpty()) return;
    // The comparison ignores case. Choosing "c:/prog" when the program directory is "C:/Prog/"
    // counts as the program folder, and that folder is shown with the stored spelling.
    const bool isProgram =
        chosen.compare(withoutTrailingSeparator(programDirectory_), Qt::CaseInsensitive) == 0;
    showWorkingDirectory(isProgram ? programDirectory_ : chosen, isProgram);
}

QString SettingsDialog::chooseFolder() {
    // The file dialog opens in the current working folder and returns empty when it is cancelled.
    return QFileDialog::getExistingDirectory(this, uiText(texts_, "F4_OPT_L1_FILE_WD"),
                                             workingDirectory_);
}

void SettingsDialog::onAddLanguage() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), shippedLanguageFolder(programDirectory_),
        uiText(texts_, "F4_OPT_LANG_FILES") + " (*.ini);;" + uiText(texts_, "FILES_ALL") + " (*)");
    if (path.isEmpty()) return;
    // The position is saved because rebuilding the list clears the selector; a missing selection,
    // -1, becomes entry 0.
    const int position = languageSelector_->currentIndex();
    // When the file is not added, the list and the selector stay exactly as they were.
    if (!addLanguageFile(preferences_, languages_, path)) return;
    languages_ = buildLanguageList(preferences_);
    fillLanguageSelector();
    languageSelector_->setCurrentIndex(position < 0 ? 0 : position);
}

} // namespace skarvion
