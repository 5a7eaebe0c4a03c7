#include "app/main_window.h"

#include "app/window_actions.h"
#include "dialogs/about_dialog.h"
#include "dialogs/audio_dialog.h"
#include "dialogs/help_files.h"
#include "dialogs/qt_desktop_launcher.h"
#include "dialogs/settings_dialog.h"
#include "editor/edit_commands.h"
#include "editor/page_area.h"
#include "editor/settings_tree_view.h"
#include "journal/journal_recording.h"
#include "journal/journal_window.h"
#include "link/device_operations.h"
#include "link/serial_port_driver.h"
#include "link/simulated_device.h"
#include "link/transfer_dialog.h"
#include "locale/language_list.h"
#include "model/windows1251.h"
#include "summary/report_preview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace skarvion {

namespace {

constexpr int MinimumWidth = 660;
constexpr int MinimumHeight = 480;

QIcon standardIcon(const QString& action) {
    static const std::map<QString, QStyle::StandardPixmap> icons{
        {"ActNew", QStyle::SP_FileIcon},
        {"ActOpen", QStyle::SP_DialogOpenButton},
        {"ActSave", QStyle::SP_DialogSaveButton},
        {"ActPrntPrev", QStyle::SP_FileDialogContentsView},
        {"ActSetting", QStyle::SP_FileDialogDetailedView},
        {"ActLanguage", QStyle::SP_FileDialogInfoView},
        {"ActRead", QStyle::SP_ArrowDown},
        {"ActWrite", QStyle::SP_ArrowUp},
        {"ActContents", QStyle::SP_DialogHelpButton},
        {"ActAbout", QStyle::SP_MessageBoxInformation},
        {"ActCut", QStyle::SP_DialogDiscardButton},
        {"ActCopy", QStyle::SP_FileLinkIcon},
        {"ActPaste", QStyle::SP_DialogApplyButton},
        {"ActDelete", QStyle::SP_TrashIcon},
    };
    const auto it = icons.find(action);
    return it == icons.end() ? QIcon() : QApplication::style()->standardIcon(it->second);
}

} // namespace

MainWindow::MainWindow(QSettings& settings, ShellDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_(settings), preferences_(settings), externalDialogs_(dialogs),
      ownDialogs_(dialogs ? nullptr : std::make_unique<MessageBoxDialogs>(this)),
      session_(dialogs ? *dialogs : *ownDialogs_, texts_),
      context_{session_.model(), texts_,
               [this](const ModelChange& change, ChangeSource source,
                      const ChangeOrigin& origin) {
                   return session_.commitEdit(change, source, origin);
               }},
      port_(std::make_unique<SerialPortDriver>()) {
    setObjectName("ApplicationForm");
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(900, 640);
    context_.treeStatesChanged = [this] { tree_->refresh(); };

    createActions();
    createMenus();
    createToolBars();
    createCentralArea();
    options_ = new SettingsDialog(preferences_, texts_, programDirectory(), this);
    transfer_ = new TransferDialog(texts_, this);
    launcher_ = std::make_unique<QtDesktopLauncher>();
    audio_ = new AudioDialog(this);
    about_ = new AboutDialog(*launcher_, this);
    const QString stateDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(stateDir);
    simulator_ =
        std::make_unique<SimulatedDevice>(SimulatedDevice::findProgram(programDirectory()),
                                          QDir(stateDir).filePath("simulated-device.state"));
    connect(options_, &SettingsDialog::simulatedDeviceRequested, this, [this](QString* terminal) {
        QString error;
        *terminal = simulator_->terminal(&error);
        if (terminal->isEmpty()) this->dialogs().showError(error);
    });
    connectCommands();
    // Coming back to the program from another one rescans the ports and
    // reapplies the settings; the program's own dialogs closing does not.
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && !QApplication::activeModalWidget() && isVisible())
                activate();
        });
    applyMenuTexts();
    session_.dialogDirectory = QDir::currentPath();
    updateTitle();
    refreshCurrentPage();
}

MainWindow::~MainWindow() {
    delete journalWindow_; // its table reads through the journal's connection
    port_->close();
    recent_.save(preferences_, session_.fileName());
    preferences_.setWorkPath(session_.dialogDirectory);
    preferences_.sync();
}

QAction* MainWindow::action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::createActions() {
    for (const ActionSpec& entry : WindowActions()) {
        auto* act = new QAction(this);
        act->setObjectName(entry.name);
        act->setIcon(standardIcon(entry.name));
        if (entry.standardKey != QKeySequence::UnknownKey)
            act->setShortcuts(entry.standardKey);
        else if (entry.shortcut)
            act->setShortcut(QKeySequence(entry.shortcut));
        act->setCheckable(entry.checkable);
        actions_[entry.name] = act;
    }
    // Commands whose parts of the program come later stay disabled until then.
    for (const char* pending : {"ActUndo", "ActRedo", "ActCut", "ActCopy", "ActPaste", "ActDelete",
                                "ActPrint", "ActPrintSet", "ActContents", "ActHelp", "ActAbout"})
        actions_[pending]->setEnabled(false);
}

void MainWindow::createMenus() {
    for (const MenuSpec& entry : WindowMenus()) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(entry.name);
        menus_[static_cast<int>(entry.id)] = menu;
    }
    for (const ActionSpec& entry : WindowActions()) {
        QMenu* menu = menus_[static_cast<int>(entry.menu)];
        if (entry.name == QString("ActExit")) recentSeparator_ = menu->addSeparator();
        menu->addAction(actions_[entry.name]);
    }
    // Export PDF… follows Print Preview in the File menu.
    auto* exportPdf = new QAction(QStringLiteral("Export PDF…"), this);
    exportPdf->setObjectName("ActExportPdf");
    actions_["ActExportPdf"] = exportPdf;
    QMenu* file = menus_[static_cast<int>(MenuId::File)];
    const QList<QAction*> fileActions = file->actions();
    const qsizetype preview = fileActions.indexOf(actions_["ActPrntPrev"]);
    file->insertAction(fileActions.value(preview + 1), exportPdf);
}

void MainWindow::createToolBars() {
    for (const ToolBarSpec& entry : WindowToolBars()) {
        QToolBar* bar = addToolBar(QString());
        bar->setObjectName(entry.name);
        bar->setIconSize(QSize(16, 16));
        toolBars_[static_cast<int>(entry.id)] = bar;
        QAction* toggle = actions_[entry.toggleName];
        toggle->setChecked(true);
        connect(toggle, &QAction::toggled, bar, &QToolBar::setVisible);
    }
    for (const ActionSpec& entry : WindowActions()) {
        if (entry.toolBar != ToolBarId::None)
            toolBars_[static_cast<int>(entry.toolBar)]->addAction(actions_[entry.name]);
    }
}

void MainWindow::createCentralArea() {
    auto* splitter = new QSplitter(this);
    splitter->setObjectName("Panel1");
    tree_ = new SettingsTreeView(context_, splitter);
    pages_ = new PageArea(context_, splitter);
    splitter->addWidget(tree_);
    splitter->addWidget(pages_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});
    setCentralWidget(splitter);

    portLine_ = new QLabel(this);
    portLine_->setObjectName("StatusPanel0");
    statusBar()->addWidget(portLine_, 1);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->installEventFilter(this);
    portLine_->installEventFilter(this);

    connect(tree_, &SettingsTreeView::nodeSelected, this, [this](int index) {
        pages_->dispatch(SettingsTreeNodes()[static_cast<std::size_t>(index)]);
    });

    // Cut, Copy, Paste and Delete act on the focused delay field or phone
    // list; a page being filled turns them off.
    editCommands_ = new EditCommands(
        {actions_["ActCut"], actions_["ActCopy"], actions_["ActPaste"], actions_["ActDelete"]},
        this);
    connect(tree_, &SettingsTreeView::nodeSelected, editCommands_, &EditCommands::disableCommands);
}

void MainWindow::connectCommands() {
    const std::pair<const char*, void (MainWindow::*)()> commands[] = {
        {"ActNew", &MainWindow::commandNew},
        {"ActOpen", &MainWindow::commandOpen},
        {"ActSave", &MainWindow::commandSave},
        {"ActSaveAs", &MainWindow::commandSaveAs},
        {"ActClose", &MainWindow::commandClose},
        {"ActExit", &MainWindow::commandExit},
        {"ActRead", &MainWindow::commandRead},
        {"ActWrite", &MainWindow::commandWrite},
        {"ActJournal", &MainWindow::commandJournal},
        {"ActPrntPrev", &MainWindow::commandPrintPreview},
        {"ActExportPdf", &MainWindow::commandExportPdf},
    };
    for (const auto& [name, slot] : commands)
        connect(actions_[name], &QAction::triggered, this, slot);
    connect(actions_["ActSetting"], &QAction::triggered, this, [this] { commandSettings(false); });
    connect(actions_["ActLanguage"], &QAction::triggered, this, [this] { commandSettings(true); });
    connect(actions_["ActAbout"], &QAction::triggered, this, [this] { about_->exec(); });
    connect(actions_["ActContents"], &QAction::triggered, this, [this] {
        openHelpFile(*launcher_, QCoreApplication::applicationDirPath(), HelpFile::Contents);
    });
    connect(actions_["ActHelp"], &QAction::triggered, this, [this] {
        openHelpFile(*launcher_, QCoreApplication::applicationDirPath(), HelpFile::WhatsNew);
    });
}

void MainWindow::applyMenuTexts() {
    for (const ActionSpec& entry : WindowActions()) {
        QAction* act = actions_[entry.name];
        act->setText(uiText(texts_, entry.captionKey));
        act->setToolTip(entry.hintKey ? uiText(texts_, entry.hintKey) : act->text().remove('&'));
    }
    for (const MenuSpec& entry : WindowMenus()) {
        menus_[static_cast<int>(entry.id)]->setTitle(
            entry.captionKey ? uiText(texts_, entry.captionKey) : QString(entry.fixedCaption));
    }
}

// Applies the language chosen in the settings to every text of the window.
void MainWindow::applyLanguage() {
    auto languages = buildLanguageList(preferences_);
    const int position = selectedLanguagePosition(languages, preferences_.settingLanguage());
    texts_.applyLanguage(languageAt(languages, position), preferences_.registeredLanguageName());
    applyMenuTexts();
}

void MainWindow::activate() {
    refreshPorts();
    recent_.load(preferences_, [](const QString& path) { return QFileInfo::exists(path); });
    if (const auto workPath = preferences_.workPath(); workPath && !workPath->isEmpty())
        session_.dialogDirectory = *workPath;
    rebuildRecentMenu();
    applyLanguage();
    showPortLine();
    refreshCurrentPage();
}

QString MainWindow::programDirectory() const {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/';
}

// The port list of the settings, the stored choice among it, and Read and
// Write available while there is a port to use.
void MainWindow::refreshPorts() {
    port_->ScanPorts();
    QStringList ports;
    for (int i = 1; i <= port_->CommCount(); ++i)
        ports << QString::fromStdString(port_->CommName(i));
    // A device named by its path (a USB adapter not listed, a pseudo-terminal) stays on offer.
    const QString stored = preferences_.cpuPort().value_or(QString());
    if (stored.startsWith('/') && QFileInfo::exists(stored) && !ports.contains(stored))
        ports << stored;
    if (stored.isEmpty() || !ports.contains(stored, Qt::CaseInsensitive)) {
        // scripts/run asks for the simulated device when nothing else is chosen.
        if (qEnvironmentVariableIsSet("SKARVION_USE_SIMULATOR") && simulator_->available()) {
            const QString terminal = simulator_->terminal();
            if (!terminal.isEmpty()) {
                ports << terminal;
                preferences_.setCpuPort(terminal);
            }
        }
    }
    options_->setPorts(ports, simulator_->available());
    options_->loadStoredValues();
    const bool usable = !options_->selectedPort().isEmpty() || !ports.isEmpty();
    actions_["ActRead"]->setEnabled(usable);
    actions_["ActWrite"]->setEnabled(usable);
    applyPort();
}

void MainWindow::applyPort() {
    port_->applyPortName(options_->selectedPort().toStdString());
}

void MainWindow::showPortLine() {
    QString line = FromWindows1251(port_->statusLine(texts_.text("STATUSHEADER_1")));
    if (options_->selectedPort().isEmpty())
        line = uiText(texts_, "STATUSHEADER_1") + "no serial port chosen" +
               (simulator_->available() ? " (Settings offers a simulated device)" : "");
    portLine_->setText(line);
}

void MainWindow::commandSettings(bool languagePage) {
    const bool accepted = options_->execOnPage(languagePage ? SettingsDialog::Page::Language
                                                            : SettingsDialog::Page::General);
    if (accepted) {
        applyPort();
        recent_.setMaxItems(options_->fileListLength());
        rebuildRecentMenu();
        session_.dialogDirectory = options_->workingDirectory();
        applyLanguage();
        refreshCurrentPage();
    }
    if (!languagePage) showPortLine();
}

void MainWindow::commandRead() {
    readImage_.fill(0);
    ConfigurationModel read = session_.model();
    const TransferResult result = transfer_->read(read, readImage_, *port_);
    const TransferOutcome outcome = result.outcome;
    if (outcome == TransferOutcome::Success) {
        // The device's configuration replaces the project's as an edit does,
        // so a different one is unsaved work.
        session_.commitEdit([&](ConfigurationModel& m) { m = std::move(read); });
        tree_->refresh();
    }
    port_->close();
    if (outcome != TransferOutcome::Cancelled) {
        const bool done = outcome == TransferOutcome::Success;
        journalOperation({JournalOperation::Read, QString::fromStdString(port_->portName()),
                          session_.model().PrintInfo.FirmwareVersion,
                          done ? std::string() : std::string(result.failedStep.key),
                          session_.fileName()},
                         done ? &session_.model() : nullptr);
    }
    refreshCurrentPage();
}

void MainWindow::commandWrite() {
    const TransferResult result = transfer_->write(session_.model(), WorkCode, *port_);
    const TransferOutcome outcome = result.outcome;
    port_->close();
    if (outcome != TransferOutcome::Cancelled) {
        const bool done = outcome == TransferOutcome::Success;
        journalOperation({JournalOperation::Write,
                          QString::fromStdString(port_->portName()),
                          {},
                          done ? std::string() : std::string(result.failedStep.key),
                          session_.fileName()},
                         &session_.model());
    }
}

// The journal of the settings, opened on first use; a shared database's
// password is asked when the environment has none.
Journal& MainWindow::journal() {
    if (!journal_) {
        journal_ = std::make_unique<Journal>(
            ReadJournalSettings(preferences_),
            [this](const JournalSettings& settings) -> std::optional<QString> {
                bool ok = false;
                const QString password =
                    QInputDialog::getText(this, uiText(texts_, "JOURNAL_CAPTION"),
                                          uiText(texts_, "JOURNAL_PASSWORD")
                                              .replace("%s", settings.user + '@' + settings.host),
                                          QLineEdit::Password, {}, &ok);
                if (!ok) return std::nullopt;
                return password;
            });
        recorder_ = std::make_unique<JournalRecorder>(*journal_);
    }
    return *journal_;
}

// A journal that fails is told once; the operation's own result stands.
void MainWindow::journalOperation(const DeviceOperationReport& report,
                                  const ConfigurationModel* model) {
    DeviceOperationReport named = report;
    if (named.projectFile == UntitledName) named.projectFile.clear();
    journal();
    if (const auto problem = recorder_->record(named, model))
        dialogs().showError(JournalNotRecordedText(*problem, journal_->location(), texts_));
}

void MainWindow::commandJournal() {
    if (!journalWindow_) {
        journalWindow_ = new JournalWindow(journal(), texts_, this);
        journalWindow_->currentProject = [this] { return &session_.model(); };
        connect(journalWindow_, &JournalWindow::openProject, this,
                [this](const ConfigurationModel& model) {
                    if (!session_.newProject()) return;
                    // An untitled project holding the journal's configuration.
                    session_.commitEdit([&](ConfigurationModel& m) { m = model; });
                    updateTitle();
                    refreshCurrentPage();
                });
    }
    journalWindow_->refresh();
    journalWindow_->show();
    journalWindow_->raise();
}

// The printed report of the current project, captioned with the device model
// chosen in the settings.
ReportPages MainWindow::reportPages() const {
    const QString deviceType = preferences_.settingPlugin().value_or(QString());
    return LayOutReport({session_.model(), texts_, ToWindows1251(deviceType).value_or(Text())});
}

void MainWindow::commandPrintPreview() {
    ShowReportPreview(this, reportPages(), QFileInfo(session_.fileName()).fileName());
}

void MainWindow::commandExportPdf() {
    const QFileInfo project(session_.fileName());
    ExportReportPdf(this, reportPages(), project.fileName(),
                    QDir(session_.dialogDirectory).filePath(project.completeBaseName() + ".pdf"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (exiting_ || session_.closeQuery())
        event->accept();
    else
        event->ignore();
}

// A double-click on the status bar opens the audio parameters.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == statusBar() || watched == portLine_)) {
        commandAudioParameters();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::commandAudioParameters() {
    // The dialog works on a copy; its values reach the project as an edit.
    ConfigurationModel edited = session_.model();
    if (!editAudioParameters(*audio_, edited).accepted) return;
    session_.commitEdit(
        [&](ConfigurationModel& m) { storeAudioParameters(m, audioParametersOf(edited)); });
}

void MainWindow::refreshCurrentPage() {
    const int selected = tree_->selectedNode();
    const auto& nodes = SettingsTreeNodes();
    pages_->dispatch(nodes[static_cast<std::size_t>(selected < 0 ? 0 : selected)]);
    tree_->refresh();
}

void MainWindow::updateTitle() {
    setWindowTitle(session_.windowTitle());
}

void MainWindow::rebuildRecentMenu() {
    QMenu* file = menus_[static_cast<int>(MenuId::File)];
    for (QAction* old : recentActions_) {
        file->removeAction(old);
        old->deleteLater();
    }
    recentActions_.clear();
    int number = 1;
    for (const QString& path : recent_.files()) {
        auto* act =
            new QAction(QString("&%1 %2").arg(number++).arg(QDir::toNativeSeparators(path)), this);
        connect(act, &QAction::triggered, this, [this, path] { openRecent(path); });
        file->insertAction(recentSeparator_, act);
        recentActions_.push_back(act);
    }
}

void MainWindow::afterProjectReplaced() {
    updateTitle();
    tree_->collapseToFirstLevel();
    tree_->selectNode(0);
    refreshCurrentPage();
}

void MainWindow::openFromCommandLine(const QString& path) {
    if (session_.openFromCommandLine(path)) afterProjectReplaced();
}

void MainWindow::commandNew() {
    if (session_.newProject()) afterProjectReplaced();
}

void MainWindow::commandOpen() {
    if (session_.open()) afterProjectReplaced();
}

void MainWindow::openRecent(const QString& path) {
    if (session_.openPath(path)) afterProjectReplaced();
}

void MainWindow::commandSave() {
    if (session_.save()) updateTitle();
}

void MainWindow::commandSaveAs() {
    if (session_.saveAs()) updateTitle();
}

void MainWindow::commandClose() {
    if (!session_.close()) return;
    tree_->collapseToFirstLevel();
    refreshCurrentPage();
}

void MainWindow::commandExit() {
    if (!session_.exit()) return;
    exiting_ = true;
    close();
}

} // namespace skarvion
