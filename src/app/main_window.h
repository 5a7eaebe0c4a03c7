#pragma once

// The main window: menus, tool bars, the settings tree, the page area and the
// status bar around one project.

#include "app/message_box_dialogs.h"
#include "app/window_actions.h"
#include "editor/compare_dialog.h"
#include "editor/editor_context.h"
#include "locale/language_texts.h"
#include "locale/preferences.h"
#include "locale/qt_translation.h"
#include "model/device_image.h"
#include "project/project_session.h"
#include "project/recent_files.h"
#include "project/site_table.h"
#include "summary/report_layout.h"
#include "summary/report_preview.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSettings;
class QSplitter;
class QToolBar;

namespace skarvion {

class EditCommands;
class PageArea;
class SettingsTreeView;
class DesktopLauncher;
class SimulatedDevice;
class AboutDialog;
class AudioDialog;
class SerialPortDriver;
class TransferDialog;
class SettingsDialog;
class Journal;
class JournalRecorder;
class JournalWindow;
class JournalSettingsPage;
struct DeviceOperationReport;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `dialogs` answers the File commands' questions; the window's own
    // message boxes when null.
    explicit MainWindow(QSettings& settings, ShellDialogs* dialogs = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    ProjectSession& session() { return session_; }
    const LanguageTexts& texts() const { return texts_; }
    SettingsTreeView* tree() const { return tree_; }
    QSplitter* splitter() const { return splitter_; }
    PageArea* pages() const { return pages_; }
    QAction* action(ActionId id) const { return actions_[static_cast<std::size_t>(id)]; }

    // The program's first argument.
    void openFromCommandLine(const QString& path);

    // What the window does when it first shows and each time the user comes
    // back to the program.
    void activate();

    // The first activation, then the project file the program was started
    // with (none when empty): what opening it tells is in the chosen language.
    void start(const QString& commandLineFile);

    SettingsDialog* options() const { return options_; }
    SerialPortDriver& port() { return *port_; }
    ReportPrinter& reportPrinter() { return reportPrinter_; }

    // Redraws the tree and shows the selected node's page again (the first
    // root's when none is selected).
    void refreshCurrentPage();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The command table names the handlers below.
    friend std::span<const ActionSpec> WindowActions();

    void createActions();
    void createMenus();
    void createToolBars();
    void createCentralArea();
    void applyMenuTexts();
    void applyLanguage();
    void updateTitle();
    void placeWindow();
    void fitFrameOnScreen();
    void sizeTreePane();
    void enterPage();
    // The recent files, the working folder and the window's place, kept in
    // the preferences.
    void storeWindowState();
    void keepPreferences();
    void rebuildRecentMenu();
    void afterProjectReplaced();

    void commandNew();
    void commandNewFromTemplate();
    void commandOpen();
    void commandSave();
    void commandSaveAs();
    void commandClose();
    void commandExit();
    void openRecent(const QString& path);
    void commandSettings();
    void commandLanguage();
    void runSettings(bool languagePage);
    void commandRead();
    void commandAudioParameters();
    void commandWrite();
    void commandProvision();
    void commandPrintSetup();
    void commandUndo();
    void commandRedo();
    void showHistoryStep(const std::optional<ChangeOrigin>& origin);
    void updateEditState();
    void commandCompareDevice();
    void commandCompareFile();
    // Shows `other` against the open project; Device and File offer to write
    // or take it (taking is one undo step).
    void showComparison(CompareDialog::Source source, const ConfigurationModel& other,
                        const QString& otherTitle);
    void showNode(int index);
    bool writeProject(bool offerCompare);
    QString writeSite(const Site& site, const QString& projectFile);
    void commandJournal();
    Journal& journal();
    // Lets go of the journal and its window, so the next use opens the one
    // the settings choose.
    void closeJournal();
    void journalOperation(const DeviceOperationReport& report, const ConfigurationModel* model);
    void commandPrintPreview();
    void commandPrint();
    void commandExportPdf();
    void commandHelpContents();
    void commandWhatsNew();
    void commandAbout();
    ReportPages reportPages() const;

    void refreshPorts();
    void applyPort();
    void followChosenAdapter();
    void showPortLine();
    // Whether the port is there: in the system's list when it was last looked
    // at, a device path that exists, or the simulated device.
    bool portPresent(const QString& port) const;
    QString programDirectory() const;
    ShellDialogs& dialogs() { return ownDialogs_ ? *ownDialogs_ : *externalDialogs_; }

    QSettings& settings_;
    Preferences preferences_;
    LanguageTexts texts_;
    QtTranslation qtTranslation_; // Qt's own texts in the language of texts_
    ShellDialogs* externalDialogs_;
    std::unique_ptr<MessageBoxDialogs> ownDialogs_;
    ProjectSession session_;
    EditorContext context_;
    RecentFiles recent_;
    std::unique_ptr<SerialPortDriver> port_;
    std::unique_ptr<SimulatedDevice> simulator_;
    QStringList knownPorts_; // the ports the system listed when last looked at
    std::unique_ptr<DesktopLauncher> launcher_;
    ReportPrinter reportPrinter_;

    QSplitter* splitter_ = nullptr;
    SettingsTreeView* tree_ = nullptr;
    PageArea* pages_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    SettingsDialog* options_ = nullptr;
    TransferDialog* transfer_ = nullptr;
    AudioDialog* audio_ = nullptr;
    AboutDialog* about_ = nullptr;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<JournalRecorder> recorder_;
    JournalWindow* journalWindow_ = nullptr;
    JournalSettingsPage* journalSettings_ = nullptr; // a page of the settings dialog
    QLabel* portLine_ = nullptr;
    QMenu* recentMenuAnchor_ = nullptr;
    std::array<QAction*, ActionCount> actions_{};
    std::map<MenuId, QMenu*> menus_;
    std::map<ToolBarId, QToolBar*> toolBars_;
    std::vector<QAction*> recentActions_;
    QAction* recentSeparator_ = nullptr;
    bool exiting_ = false;
    bool treePaneSized_ = false;
    bool frameFitted_ = false;
    bool preferencesProblemTold_ = false;
};

} // namespace skarvion
