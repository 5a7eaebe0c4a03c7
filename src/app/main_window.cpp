#include "app/main_window.h"

#include "app/window_actions.h"
#include "app/window_placement.h"
#include "dialogs/about_dialog.h"
#include "dialogs/audio_dialog.h"
#include "dialogs/help_files.h"
#include "dialogs/provision_dialog.h"
#include "dialogs/qt_desktop_launcher.h"
#include "dialogs/settings_dialog.h"
#include "editor/edit_commands.h"
#include "editor/page_area.h"
#include "editor/settings_tree_view.h"
#include "journal/journal_recording.h"
#include "journal/journal_settings_page.h"
#include "journal/journal_window.h"
#include "link/device_operations.h"
#include "link/link_texts.h"
#include "link/port_identity.h"
#include "link/port_open_failure.h"
#include "link/serial_port_driver.h"
#include "link/simulated_device.h"
#include "link/transfer_dialog.h"
#include "locale/failure_message.h"
#include "locale/language_list.h"
#include "model/windows1251.h"
#include "project/configuration_loading.h"
#include "sim/simulated_connection.h"
#include "summary/report_preview.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

namespace skarvion {

namespace {

constexpr int MinimumWidth = 660;
constexpr int MinimumHeight = 480;
constexpr QSize FirstSize(900, 640);
// The page area keeps at least this share of the window when the tree is
// sized for its captions, and this width when it is sized by the user.
constexpr int PageSharePercent = 55;
constexpr int MinimumPageWidth = 240;

QIcon actionIcon(const ActionSpec& entry) {
    return entry.icon == NoIcon ? QIcon() : QApplication::style()->standardIcon(entry.icon);
}

void applyShortcut(QAction& act, const Shortcut& shortcut) {
    if (shortcut.standard != QKeySequence::UnknownKey)
        act.setShortcuts(shortcut.standard);
    else if (shortcut.keys) // alternatives separated by "; "
        act.setShortcuts(QKeySequence::listFromString(QString::fromLatin1(shortcut.keys)));
}

QString captionText(const LanguageTexts& texts, const Caption& caption) {
    return caption.key ? uiText(texts, caption.key) : QString::fromLatin1(caption.fixed);
}

} // namespace

MainWindow::MainWindow(QSettings& settings, ShellDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_(settings), preferences_(settings), externalDialogs_(dialogs),
      ownDialogs_(dialogs ? nullptr : std::make_unique<MessageBoxDialogs>(this, texts_)),
      session_(dialogs ? *dialogs : *ownDialogs_, texts_),
      context_{session_.model(), texts_,
               [this](const ModelChange& change, ChangeSource source, const ChangeOrigin& origin) {
                   const bool changed = session_.commitEdit(change, source, origin);
                   updateEditState();
                   return changed;
               }} {
    setObjectName("ApplicationForm");
    qtTranslation_.follow(texts_.locale());
    placeWindow();
    context_.treeStatesChanged = [this] { tree_->refresh(); };
    context_.askYesNo = [this](const char* questionKey) {
        return this->dialogs().ask(Question::ResetPages,
                                   uiText(texts_, "MESSAGE_MEGA_CAPTION_QWEST"),
                                   uiText(texts_, questionKey)) == Answer::Yes;
    };
    // Typing into a text field or a number box is one undo step per field.
    context_.typingControl = [] {
        const QWidget* focused = QApplication::focusWidget();
        if (!qobject_cast<const QLineEdit*>(focused) &&
            !qobject_cast<const QAbstractSpinBox*>(focused) &&
            !qobject_cast<const QTextEdit*>(focused) &&
            !qobject_cast<const QPlainTextEdit*>(focused))
            return std::string();
        const QString name = focused->objectName();
        return (name.isEmpty() ? QString::number(reinterpret_cast<quintptr>(focused), 16) : name)
            .toStdString();
    };

    createActions();
    createMenus();
    createToolBars();
    createCentralArea();
    options_ = new SettingsDialog(preferences_, texts_, programDirectory(), this);
    options_->setPortLister([] { return ListSerialPorts(); });
    journalSettings_ = new JournalSettingsPage(texts_);
    options_->addPage(journalSettings_, "JOURNAL_SET_GROUP");
    transfer_ = new TransferDialog(texts_, this);
    // The traces of the last device operations, for "Save trace..." and support.
    transfer_->setTraceFolder(
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("traces"));
    launcher_ = std::make_unique<QtDesktopLauncher>();
    audio_ = new AudioDialog(texts_, this);
    about_ = new AboutDialog(*launcher_, texts_, this);
    const QString stateDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(stateDir);
    const QString simulatorState = QDir(stateDir).filePath("simulated-device.state");
#ifdef Q_OS_WIN
    // No pseudo-terminals on Windows: the simulated device runs inside the program.
    port_ = std::make_unique<SerialPortDriver>(
        sim::SimulatedDeviceFactory({}, simulatorState.toStdString()));
    simulator_ = std::make_unique<SimulatedDevice>(
        QString(), QString(), QString::fromStdString(std::string(sim::SimulatedPortName)));
#else
    port_ = std::make_unique<SerialPortDriver>();
    simulator_ = std::make_unique<SimulatedDevice>(SimulatedDevice::findProgram(programDirectory()),
                                                   simulatorState);
#endif
    connect(options_, &SettingsDialog::simulatedDeviceRequested, this, [this](QString* terminal) {
        QString error;
        *terminal = simulator_->terminal(&error);
        if (terminal->isEmpty()) this->dialogs().showError(error);
    });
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

// The pages, the tree and the dialogs hold references to members of the
// window, so they go first, while those members still live; the rest of the
// children go with the window.
MainWindow::~MainWindow() {
    delete journalWindow_; // its table reads through the journal's connection
    port_->close();
    storeWindowState();
    delete editCommands_;
    delete takeCentralWidget();
    delete about_;
    delete audio_;
    delete transfer_;
    delete options_;
}

// The first window fits the screen it opens on; a remembered place on a
// monitor no longer there, or too large for this screen, is brought onto it.
void MainWindow::placeWindow() {
    const QScreen* shownOn = screen();
    const QRect available = shownOn ? shownOn->availableGeometry() : QRect(QPoint(), FirstSize);
    setMinimumSize(QSize(MinimumWidth, MinimumHeight).boundedTo(available.size()));
    const auto remembered =
        ParsePlacement(preferences_.readString(Preferences::WindowPlacement).value_or(QString()));
    setGeometry(FitOnScreen(remembered.value_or(QRect(QPoint(), FirstSize)), remembered.has_value(),
                            available));
    // A window left maximised opens maximised; its place above is the one to go back to.
    if (preferences_.readInteger(Preferences::WindowMaximized).value_or(0) == 1)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The window manager's frame is known once the window is first painted; a
// frame that then reaches past the screen (a title bar above its top edge)
// is brought onto it.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !frameFitted_) {
        frameFitted_ = true;
        QTimer::singleShot(0, this, &MainWindow::fitFrameOnScreen);
    }
    return QMainWindow::event(event);
}

void MainWindow::fitFrameOnScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn || windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect inside = geometry();
    const QRect outside = frameGeometry();
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                         outside.right() - inside.right(), outside.bottom() - inside.bottom());
    const QRect fitted = FitOnScreen(inside, true, shownOn->availableGeometry(), frame);
    if (fitted == inside) return;
    setMinimumSize(minimumSize().boundedTo(fitted.size()));
    setGeometry(fitted);
}

// The tree starts as wide as its longest caption (the page area keeping
// most of the window), or as the user left it.
void MainWindow::sizeTreePane() {
    const int remembered = preferences_.readInteger(Preferences::TreePaneWidth).value_or(0);
    const int total = width();
    const int treeWidth =
        remembered > 0 ? std::min(remembered, total - MinimumPageWidth)
                       : std::min(tree_->captionsWidth(), total * (100 - PageSharePercent) / 100);
    splitter_->setSizes({treeWidth, total - treeWidth});
}

void MainWindow::storeWindowState() {
    recent_.save(preferences_, session_.fileName());
    preferences_.setWorkPath(session_.dialogDirectory);
    if (treePaneSized_) {
        preferences_.writeInteger(Preferences::TreePaneWidth, splitter_->sizes().value(0));
        preferences_.writeString(Preferences::WindowPlacement, PlacementText(normalGeometry()));
        preferences_.writeInteger(Preferences::WindowMaximized, isMaximized() ? 1 : 0);
    }
    keepPreferences();
}

// Preferences that cannot be written (a read-only home, a full disk) are
// told once; the program goes on without keeping them.
void MainWindow::keepPreferences() {
    if (preferences_.sync() || preferencesProblemTold_) return;
    preferencesProblemTold_ = true;
    dialogs().showError(uiText(texts_, "MESSAGE_PREFS_NOT_KEPT")
                            .arg(QDir::toNativeSeparators(preferences_.location())));
}

void MainWindow::createActions() {
    for (const ActionSpec& entry : WindowActions()) {
        auto* act = new QAction(this);
        act->setObjectName(entry.name);
        act->setIcon(actionIcon(entry));
        applyShortcut(*act, entry.shortcut);
        act->setCheckable(entry.checkable);
        act->setEnabled(entry.initially.enabled);
        if (entry.handler) connect(act, &QAction::triggered, this, entry.handler);
        actions_[static_cast<std::size_t>(entry.id)] = act;
    }
}

void MainWindow::createMenus() {
    for (const MenuSpec& entry : WindowMenus()) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(entry.name);
        menus_[entry.id] = menu;
    }
    for (const ActionSpec& entry : WindowActions()) {
        QMenu* menu = menus_.at(entry.menu);
        // The recent files go between this separator and Exit.
        if (entry.id == ActionId::Exit) recentSeparator_ = menu->addSeparator();
        menu->addAction(action(entry.id));
    }
}

void MainWindow::createToolBars() {
    for (const ToolBarSpec& entry : WindowToolBars()) {
        QToolBar* bar = addToolBar(QString());
        bar->setObjectName(entry.name);
        bar->setIconSize(QSize(16, 16));
        toolBars_[entry.id] = bar;
        QAction* toggle = action(entry.toggle);
        toggle->setChecked(true);
        connect(toggle, &QAction::toggled, bar, &QToolBar::setVisible);
    }
    for (const ActionSpec& entry : WindowActions()) {
        if (entry.toolBar != ToolBarId::None)
            toolBars_.at(entry.toolBar)->addAction(action(entry.id));
    }
}

void MainWindow::createCentralArea() {
    splitter_ = new QSplitter(this);
    splitter_->setObjectName("Panel1");
    tree_ = new SettingsTreeView(context_, splitter_);
    pages_ = new PageArea(context_, splitter_);
    splitter_->addWidget(tree_);
    splitter_->addWidget(pages_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);

    portLine_ = new QLabel(this);
    portLine_->setObjectName("StatusPanel0");
    statusBar()->addWidget(portLine_, 1);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->installEventFilter(this);
    portLine_->installEventFilter(this);

    connect(tree_, &SettingsTreeView::nodeSelected, this, [this](int index) {
        session_.sealUndoStep();
        pages_->dispatch(SettingsTreeNodes()[static_cast<std::size_t>(index)]);
    });
    connect(tree_, &SettingsTreeView::pageRequested, this, &MainWindow::enterPage);

    // Cut, Copy, Paste and Delete act on the focused delay field or phone
    // list; a page being filled turns them off.
    editCommands_ = new EditCommands({action(ActionId::Cut), action(ActionId::Copy),
                                      action(ActionId::Paste), action(ActionId::Delete)},
                                     this);
    connect(tree_, &SettingsTreeView::nodeSelected, editCommands_, &EditCommands::disableCommands);
}

void MainWindow::applyMenuTexts() {
    for (const ActionSpec& entry : WindowActions()) {
        QAction* act = action(entry.id);
        act->setText(captionText(texts_, entry.caption));
        act->setToolTip(entry.hintKey ? uiText(texts_, entry.hintKey) : act->text().remove('&'));
    }
    for (const MenuSpec& entry : WindowMenus())
        menus_.at(entry.id)->setTitle(captionText(texts_, entry.caption));
}

// Applies the language chosen in the settings to every text of the window.
void MainWindow::applyLanguage() {
    texts_.applyLanguage(chosenLanguage(preferences_), preferences_.registeredLanguageName());
    qtTranslation_.follow(texts_.locale());
    applyMenuTexts();
    journalSettings_->applyTexts();
    updateTitle(); // "Untitled" is a text of the language too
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
    if (!treePaneSized_) {
        treePaneSized_ = true;
        sizeTreePane();
    }
    keepPreferences();
}

// Enter in the tree: the focus goes to the first control of the page.
void MainWindow::enterPage() {
    QWidget* page = pages_->currentWidget();
    if (!page) return;
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (!page->isAncestorOf(next)) break;
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QString MainWindow::programDirectory() const {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/';
}

// The port list of the settings, the stored choice among it, and Read and
// Write available while there is a port to use.
void MainWindow::refreshPorts() {
    // The chosen adapter is followed when the system gave it another name.
    if (const auto stored = preferences_.cpuPort(); stored && !stored->isEmpty())
        preferences_.setCpuPort(QString::fromStdString(
            FollowAdapter(stored->toStdString(), preferences_.cpuPortIdentity().toStdString(),
                          ListSerialPorts())));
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
    knownPorts_ = ports;
    options_->setPorts(ports, simulator_->available());
    options_->loadStoredValues();
    const bool usable = !options_->selectedPort().isEmpty() || !ports.isEmpty();
    action(ActionId::Read)->setEnabled(usable);
    action(ActionId::Write)->setEnabled(usable);
    action(ActionId::CompareDevice)->setEnabled(usable);
    applyPort();
}

void MainWindow::applyPort() {
    const std::string chosen = options_->selectedPort().toStdString();
    port_->applyPortName(chosen);
    // Remembers the adapter behind a listed port; an absent one keeps what was known.
    if (const auto identity = IdentityOfNamed(chosen, ListSerialPorts()))
        preferences_.setCpuPortIdentity(QString::fromStdString(*identity));
}

bool MainWindow::portPresent(const QString& port) const {
    if (knownPorts_.contains(port, Qt::CaseInsensitive)) return true;
    if (port.startsWith('/') && QFileInfo::exists(port)) return true;
#ifdef Q_OS_WIN
    if (port == QString::fromStdString(std::string(sim::SimulatedPortName))) return true;
#endif
    return false;
}

void MainWindow::showPortLine() {
    QString line = FromWindows1251(port_->statusLine(texts_.text("STATUSHEADER_1")));
    const QString chosen = options_->selectedPort();
    if (chosen.isEmpty())
        line = uiText(texts_, "STATUSHEADER_1") + uiText(texts_, "STATUS_NO_PORT") +
               (simulator_->available() ? uiText(texts_, "STATUS_SIMULATOR_HINT") : QString());
    else if (!portPresent(chosen))
        line += uiText(texts_, "F4_PORT_ABSENT");
    portLine_->setText(line);
}

void MainWindow::commandSettings() {
    runSettings(false);
}

void MainWindow::commandLanguage() {
    runSettings(true);
}

void MainWindow::runSettings(bool languagePage) {
    const QString before = options_->selectedPort();
    const JournalSettings journalBefore = ReadJournalSettings(preferences_);
    journalSettings_->load(journalBefore);
    const bool accepted = options_->execOnPage(languagePage ? SettingsDialog::Page::Language
                                                            : SettingsDialog::Page::General);
    if (accepted) {
        // Another port typed by its path has no adapter to follow.
        if (options_->selectedPort() != before) preferences_.setCpuPortIdentity(QString());
        applyPort();
        recent_.setMaxItems(options_->fileListLength());
        rebuildRecentMenu();
        session_.dialogDirectory = options_->workingDirectory();
        if (const JournalSettings chosen = journalSettings_->settings(); chosen != journalBefore) {
            WriteJournalSettings(chosen, preferences_);
            closeJournal(); // the next operation opens the one chosen
        }
        applyLanguage();
        refreshCurrentPage();
        keepPreferences();
    }
    if (!languagePage) showPortLine();
}

// The port list as the system has it now, so that an adapter plugged in or
// renamed since the window was last activated is followed before it is used.
void MainWindow::followChosenAdapter() {
    refreshPorts();
    showPortLine();
}

void MainWindow::commandRead() {
    followChosenAdapter();
    DeviceImage readImage{};
    ConfigurationModel read = session_.model();
    const TransferResult result = transfer_->read(read, readImage, *port_);
    const TransferOutcome outcome = result.outcome;
    if (outcome == TransferOutcome::Success) {
        // The device's configuration replaces the project's as an edit does,
        // so a different one is unsaved work.
        session_.commitEdit([&](ConfigurationModel& m) { m = std::move(read); });
        updateEditState();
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
    if (writeProject(true)) return;
    // The user chose to compare first; the comparison offers the write again.
    if (transfer_->compareChosen()) commandCompareDevice();
}

// Writes the project into the device; false when the user did not let it start.
bool MainWindow::writeProject(bool offerCompare) {
    followChosenAdapter();
    transfer_->compareFirstCaption = offerCompare ? uiText(texts_, "COMPARE_FIRST") : QString();
    const TransferResult result =
        transfer_->write(session_.model(), WorkCode, *port_, options_->verifyAfterWrite());
    transfer_->compareFirstCaption.clear();
    const TransferOutcome outcome = result.outcome;
    port_->close();
    if (outcome == TransferOutcome::Cancelled) return false;
    const bool done = outcome == TransferOutcome::Success;
    journalOperation({JournalOperation::Write,
                      QString::fromStdString(port_->portName()),
                      {},
                      done ? std::string() : std::string(result.failedStep.key),
                      session_.fileName()},
                     &session_.model());
    return true;
}

// A batch of devices from a template and a table of sites.
void MainWindow::commandProvision() {
    ProvisionDialog dialog(
        texts_,
        [this](const Site& site, const QString& projectFile) {
            return writeSite(site, projectFile);
        },
        this);
    dialog.exec();
}

// Writes one row of a batch as Write does, verified, and journals it; why
// it failed, if it did.
QString MainWindow::writeSite(const Site& site, const QString& projectFile) {
    // The provisioning dialog has asked for the device and lists the outcome.
    transfer_->setUnattended(true);
    const TransferResult result = transfer_->write(site.model, WorkCode, *port_, true);
    transfer_->setUnattended(false);
    port_->close();
    if (result.outcome == TransferOutcome::Cancelled) return uiText(texts_, "PROV_CANCELLED");
    const bool done = result.outcome == TransferOutcome::Success;
    journalOperation({JournalOperation::Write,
                      QString::fromStdString(port_->portName()),
                      {},
                      done ? std::string() : std::string(result.failedStep.key),
                      projectFile},
                     &site.model);
    if (done) return {};
    const std::optional<PortOpenFailure> openFailure = port_->openFailure();
    const LinkText step = result.failedStep.key == LinkKey::PortNotOpened && openFailure
                              ? PortOpenFailureText(*openFailure)
                              : FailedStepText(result.failedStep);
    QString why = FromWindows1251(LinkTextIn(step, texts_)).trimmed();
    if (const std::string detail = FailedStepDetail(result.failedStep, texts_); !detail.empty())
        why += " (" + FromWindows1251(detail) + ")";
    return why;
}

// Reads the device as Read does, over a copy of the project so the open
// configuration stays as it is, and shows what differs.
void MainWindow::commandCompareDevice() {
    followChosenAdapter();
    DeviceImage readImage{};
    ConfigurationModel device = session_.model();
    const TransferResult result = transfer_->read(device, readImage, *port_);
    port_->close();
    if (result.outcome == TransferOutcome::Cancelled) return;
    const bool done = result.outcome == TransferOutcome::Success;
    journalOperation({JournalOperation::Read, QString::fromStdString(port_->portName()),
                      device.PrintInfo.FirmwareVersion,
                      done ? std::string() : std::string(result.failedStep.key),
                      session_.fileName()},
                     done ? &device : nullptr);
    if (done)
        showComparison(CompareDialog::Source::Device, device, uiText(texts_, "COMPARE_DEVICE"));
}

void MainWindow::commandCompareFile() {
    const auto path = dialogs().chooseFileToOpen(session_.dialogDirectory);
    if (!path) return;
    const auto other = LoadConfiguration(*path);
    if (!other.ok()) {
        dialogs().showError(FailureMessage(other.failure(), texts_));
        return;
    }
    showComparison(CompareDialog::Source::File, *other, QFileInfo(*path).fileName());
}

void MainWindow::showComparison(CompareDialog::Source source, const ConfigurationModel& other,
                                const QString& otherTitle) {
    CompareDialog dialog(texts_, source, this);
    dialog.compare(session_.model(), QFileInfo(session_.fileName()).fileName(), other, otherTitle);
    connect(&dialog, &CompareDialog::nodeRequested, this, &MainWindow::showNode);
    connect(&dialog, &CompareDialog::takeRequested, this, [&] {
        session_.sealUndoStep();
        session_.commitEdit([&](ConfigurationModel& m) { m = dialog.other(); });
        session_.sealUndoStep();
        updateEditState();
        refreshCurrentPage();
        dialog.setCurrent(session_.model());
    });
    connect(&dialog, &CompareDialog::writeRequested, this, [&] {
        if (writeProject(false)) dialog.accept();
    });
    dialog.exec();
}

// Selects a node of the tree and shows its page.
void MainWindow::showNode(int index) {
    tree_->refresh();
    if (index >= 0 && index < static_cast<int>(SettingsTreeNodes().size()))
        tree_->selectNode(index);
    refreshCurrentPage();
}

void MainWindow::commandUndo() {
    showHistoryStep(session_.undo());
}

void MainWindow::commandRedo() {
    showHistoryStep(session_.redo());
}

// The page where the step was made comes back with the model it shows.
void MainWindow::showHistoryStep(const std::optional<ChangeOrigin>& origin) {
    if (!origin) return;
    showNode(origin->node);
    updateTitle();
    updateEditState();
}

// After every change, undo, redo, open or save: the history commands and the
// title's unsaved-changes mark.
void MainWindow::updateEditState() {
    action(ActionId::Undo)->setEnabled(session_.canUndo());
    action(ActionId::Redo)->setEnabled(session_.canRedo());
    updateTitle();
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

void MainWindow::closeJournal() {
    delete journalWindow_;
    journalWindow_ = nullptr;
    recorder_.reset();
    journal_.reset();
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
        journalWindow_->showComparison = [this](const ConfigurationModel& left,
                                                const QString& leftTitle,
                                                const ConfigurationModel& right,
                                                const QString& rightTitle) {
            auto* dialog = new CompareDialog(texts_, CompareDialog::Source::Shown, journalWindow_);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->compare(left, leftTitle, right, rightTitle);
            connect(dialog, &CompareDialog::nodeRequested, this, &MainWindow::showNode);
            dialog->show();
        };
        connect(journalWindow_, &JournalWindow::openProject, this,
                [this](const ConfigurationModel& model) {
                    if (!session_.newProject()) return;
                    // An untitled project holding the journal's configuration.
                    session_.commitEdit([&](ConfigurationModel& m) { m = model; });
                    updateEditState();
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

void MainWindow::commandPrintSetup() {
    reportPrinter_.setUpPage(this);
}

void MainWindow::commandPrintPreview() {
    reportPrinter_.preview(this, reportPages(), QFileInfo(session_.fileName()).fileName());
}

void MainWindow::commandPrint() {
    reportPrinter_.print(this, reportPages(), QFileInfo(session_.fileName()).fileName());
}

void MainWindow::commandExportPdf() {
    const QFileInfo project(session_.fileName());
    ExportReportPdf(this, reportPages(), project.fileName(),
                    QDir(session_.saveDirectory()).filePath(project.completeBaseName() + ".pdf"),
                    texts_);
}

void MainWindow::commandHelpContents() {
    openHelpFile(*launcher_, QCoreApplication::applicationDirPath(), HelpFile::Contents);
}

void MainWindow::commandWhatsNew() {
    openHelpFile(*launcher_, QCoreApplication::applicationDirPath(), HelpFile::WhatsNew);
}

void MainWindow::commandAbout() {
    about_->exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (exiting_ || session_.closeQuery()) {
        storeWindowState(); // while a problem can still be told
        event->accept();
    } else {
        event->ignore();
    }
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
    updateEditState();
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
    QMenu* file = menus_.at(MenuId::File);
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
    updateEditState();
    tree_->collapseToFirstLevel();
    tree_->selectNode(0);
    refreshCurrentPage();
}

void MainWindow::start(const QString& commandLineFile) {
    activate();
    if (!commandLineFile.isEmpty()) openFromCommandLine(commandLineFile);
}

void MainWindow::openFromCommandLine(const QString& path) {
    if (session_.openFromCommandLine(path)) afterProjectReplaced();
}

void MainWindow::commandNew() {
    if (session_.newProject()) afterProjectReplaced();
}

void MainWindow::commandNewFromTemplate() {
    if (session_.newFromTemplate()) afterProjectReplaced();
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
    updateEditState();
    tree_->collapseToFirstLevel();
    refreshCurrentPage();
}

void MainWindow::commandExit() {
    if (!session_.exit()) return;
    exiting_ = true;
    close();
}

} // namespace skarvion
