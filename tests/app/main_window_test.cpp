/*
 * Google Test tests that drive MainWindow through its actions, tree, pages and dialogs, each on
 * preferences kept in a fresh temporary folder. AnsweringDialogs answers the window's questions
 * from a queue and records the questions, errors and the folders the file dialogs open in, so a
 * test checks what the user would have been asked. Fixture helpers show a page by tree node kind,
 * find named controls, run edit commands on a delay field, write and open project files and run
 * the audio dialog. The tests cover file handling, tracking of unsaved work, undo and redo,
 * languages, menus and shortcuts, printing, device read and write through a simulator when one is
 * built, and window state kept in the preferences.
 */
#include "app/main_window.h"

#include "dialogs/about_dialog.h"
#include "dialogs/audio_dialog.h"
#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/compare_dialog.h"
#include "editor/edit_commands.h"
#include "editor/page_area.h"
#include "editor/phone_book_page.h"
#include "editor/phone_list_view.h"
#include "editor/settings_tree_view.h"
#include "journal/journal_settings.h"
#include "journal/journal_window.h"
#include "link/device_operations.h"
#include "link/simulated_device.h"
#include "locale/language_list.h"
#include "modal_dialogs.h"
#include "model/model_operations.h"
#include "model_fixtures.h"
#include "project/model_diff.h"
#include "visible_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Every ask records its text and returns the next queued answer; both file choosers record the
// starting folder and return the same `file`. Tests reset it by assignment, which keeps the
// address each window was given.
class AnsweringDialogs : public ShellDialogs {
  public:
    Answer ask(Question, const QString&, const QString& text) override {
        questions.push_back(text);
        // An empty queue answers Cancel, so a question the test did not expect cancels the command
        // rather than letting it go on.
        const Answer a = answers.empty() ? Answer::Cancel : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    std::optional<QString> chooseFileToOpen(const QString& directory) override {
        startedIn = directory;
        return file;
    }
    std::optional<QString> chooseFileToSave(const QString& directory, bool) override {
        startedIn = directory;
        return file;
    }
    void showError(const QString& text) override { errors.push_back(text); }

    std::deque<Answer> answers;
    std::optional<QString> file;
    QString startedIn; // the folder the last file dialog opened in
    QStringList questions;
    QStringList errors;
};

class MainWindowTest : public ::testing::Test {
  protected:
    // Every file a test writes lives in the fixture's temporary folder, which is removed with the
    // fixture.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Shows the page of the first node of this kind (of this input, when given).
    static EditorPage* showPage(MainWindow& window, int kind, int input = 0) {
        // Walks the tree nodes in order and takes the first match; input 0 matches a node of any
        // input. When none matches, the test fails here and nullptr is returned.
        for (const TreeNode& node : SettingsTreeNodes()) {
            if (node.kind != kind || (input != 0 && node.input != input)) continue;
            window.pages()->dispatch(node);
            return window.pages()->currentPage();
        }
        ADD_FAILURE() << "no node of kind " << kind;
        return nullptr;
    }

    template <typename Control> static Control* control(QWidget* page, const char* name) {
        // A null page gives nullptr with a failed expectation naming the control, instead of
        // calling findChild on null.
        auto* found = page ? page->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Selects the whole text of a delay field of input 2 and runs an edit
    // command on it, as from the Edit menu.
    static void editDelayField(MainWindow& window, const char* field, ActionId command) {
        // processEvents lets the focus change take effect before the selection; waiting two
        // EditCommands timer intervals lets that timer fire at least once after the selection,
        // before the command is triggered.
        auto* edit = control<NumberEdit>(showPage(window, KindInputTime, 2), field);
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::qWait(2 * EditCommands::TimerInterval);
        window.action(command)->trigger();
    }

    // Opens a project file holding `model`.
    void openProject(MainWindow& window, const ConfigurationModel& model) {
        // Always the same file name, so each call replaces the previous file. ASSERT_TRUE here
        // returns only from this helper, not from the calling test.
        ASSERT_TRUE(WriteProjectFile(path("opened.SK2050"), model).ok());
        window.openFromCommandLine(path("opened.SK2050"));
    }

    // Runs the audio parameters dialog from the status bar; `user` acts in it.
    static void editAudioParameters(MainWindow& window, std::function<void(QWidget&)> user) {
        // The dialog is looked up as a child of the window before it is shown. The single-shot is
        // queued before the double click because the double click opens the dialog and does not
        // return until it closes; the queued call then runs inside the dialog's event loop and
        // closes it with OK.
        auto* audio = window.findChild<AudioDialog*>();
        ASSERT_NE(audio, nullptr);
        QTimer::singleShot(0, audio, [audio, user] {
            user(*audio);
            control<QPushButton>(audio, "ButtonOk")->click();
        });
        QTest::mouseDClick(window.statusBar(), Qt::LeftButton);
    }

    // Makes the simulated transmitter's terminal the chosen port.
    bool chooseAsPort(SimulatedDevice& simulator) {
        // An empty terminal name means the simulator gave no port, and nothing is stored.
        const QString terminal = simulator.terminal();
        if (terminal.isEmpty()) return false;
        // Written to the preferences before any window is built, which is why callers run this
        // first, so the window reads the port from its settings.
        Preferences(settings).setCpuPort(terminal);
        return true;
    }

    // Declared before settings because members are built in declaration order and settings' file
    // name comes from dir.filePath.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    AnsweringDialogs dialogs;
};

int rootCount(const QTreeWidget& tree) {
    return tree.topLevelItemCount();
}

QStringList objectNames(const QList<QAction*>& actions) {
    QStringList names;
    // Separators become "-", so an expected name list can show where a separator stands.
    for (const QAction* act : actions)
        names << (act->isSeparator() ? QStringLiteral("-") : act->objectName());
    return names;
}

} // namespace

TEST_F(MainWindowTest, OpensTheProjectGivenOnTheCommandLine) {
    // Input 3 enabled makes the opened model differ from the startup one.
    ConfigurationModel model = StartupModel();
    model.input(3).Enabled = 1;
    ASSERT_TRUE(WriteProjectFile(path("site.SK2050"), model).ok());
    MainWindow window(settings, &dialogs);
    window.openFromCommandLine(path("site.SK2050"));
    // The title shows only the file name, not its folder.
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [site.SK2050]");
    EXPECT_EQ(rootCount(*window.tree()), 16);
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), "Info");
    EXPECT_FALSE(window.tree()->itemOf(0)->isDisabled());
    EXPECT_GE(window.minimumWidth(), 660);
    EXPECT_GE(window.minimumHeight(), 480);
}

TEST_F(MainWindowTest, SelectingANodeShowsItsPage) {
    MainWindow window(settings, &dialogs);
    const auto& nodes = SettingsTreeNodes();
    // A node's position in SettingsTreeNodes is the index selectNode takes.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind == KindOutput && nodes[i].output == 2) {
            window.tree()->selectNode(static_cast<int>(i));
            break;
        }
    }
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), "Output");
}

TEST_F(MainWindowTest, NewAsksBeforeDroppingEdits) {
    MainWindow window(settings, &dialogs);
    // A change made straight through the session leaves the project unsaved without any page being
    // involved.
    window.session().commitEdit([](ConfigurationModel& m) { m.input(1).ReactionTime = 9; });

    // Cancel at the save question keeps the edit; exactly one question is asked, naming the
    // unnamed project.
    dialogs.answers = {Answer::Cancel};
    window.action(ActionId::New)->trigger();
    EXPECT_EQ(window.session().model().input(1).ReactionTime, 9);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QString::fromUtf8("Без имени")));

    // Yes saves to dialogs.file; the saved file carries the project extension ("saved" becomes
    // saved.SK2050), and the new project is the startup model.
    dialogs.answers = {Answer::Yes};
    dialogs.file = path("saved");
    window.action(ActionId::New)->trigger();
    EXPECT_EQ(window.session().model(), StartupModel());
    EXPECT_TRUE(QFile::exists(path("saved.SK2050")));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Skarvion PRO [Без имени]  v6.2x"));
}

TEST_F(MainWindowTest, RecentFilesSurviveARestart) {
    ASSERT_TRUE(WriteProjectFile(path("a.SK2050"), StartupModel()).ok());
    {
        MainWindow window(settings, &dialogs);
        dialogs.file = path("a.SK2050");
        window.action(ActionId::Open)->trigger();
        EXPECT_EQ(window.session().fileName(), path("a.SK2050"));
    }
    MainWindow again(settings, &dialogs);
    again.activate();
    QStringList entries;
    for (QAction* a : again.findChild<QMenu*>("TBSubmenuItem1")->actions())
        entries << a->text();
    // The menu shows the path as the system writes it (backslashes on Windows).
    EXPECT_TRUE(entries.join('\n').contains(QDir::toNativeSeparators(path("a.SK2050"))))
        << entries.join('\n').toStdString();
}

TEST_F(MainWindowTest, ViewCommandsToggleToolBars) {
    MainWindow window(settings, &dialogs);
    window.show();
    // show() is needed because a tool bar of a hidden window never reports itself visible.
    QToolBar* bar = window.findChild<QToolBar*>("TBToolbar4");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    window.action(ActionId::PanelTools)->trigger();
    EXPECT_FALSE(bar->isVisible());
    window.action(ActionId::PanelTools)->trigger();
    EXPECT_TRUE(bar->isVisible());
}

// Each kind of change on a fresh window: whether the project then holds
// unsaved work, and so whether Exit offers to save it.
TEST_F(MainWindowTest, UnsavedWorkFollowsWhatChangedTheConfiguration) {
    struct ChangeKind {
        const char* name;
        std::function<void(MainWindow&)> make;
        bool unsaved;
    };
    const auto clickInputCheck = [](MainWindow& window) {
        control<QCheckBox>(showPage(window, KindInput, 1), "InputCheck")->click();
    };
    // Each save gets a new file name, so no save lands on a file that is already there.
    int saves = 0;
    const auto save = [&](MainWindow& window) {
        dialogs.file = path("saved" + QString::number(++saves));
        window.action(ActionId::Save)->trigger();
    };
    const ChangeKind kinds[] = {
        {"a page edit", clickInputCheck, true},
        {"a page edit taken back by hand",
         [&](MainWindow& window) {
             clickInputCheck(window);
             clickInputCheck(window);
         },
         false},
        {"an edit that keeps the value",
         [](MainWindow& window) {
             auto* box = control<QComboBox>(showPage(window, KindGsmTime), "GSMComboBox1");
             // Emitting activated with the current index acts as choosing the item already shown,
             // which leaves the value unchanged.
             emit box->activated(box->currentIndex());
         },
         false},
        {"a page filling in what it shows",
         [](MainWindow& window) {
             showPage(window, KindGsmSms);
             // Showing this page fills the SMS text into the model, yet that alone must not count
             // as unsaved work.
             EXPECT_EQ(window.session().model().GsmSmsText, "LOW SIGNAL GSM LEVEL");
         },
         false},
        {"Paste into a delay field",
         [](MainWindow& window) {
             QApplication::clipboard()->setText(QStringLiteral("7"));
             editDelayField(window, "EditReactinTime1", ActionId::Paste);
             // Pasting "7" stores 14 in the model.
             EXPECT_EQ(window.session().model().input(2).ReactionTime, 14);
         },
         true},
        {"Paste of the text the field holds",
         [](MainWindow& window) {
             QApplication::clipboard()->setText(QStringLiteral("2"));
             // The field already shows "2", so pasting it leaves the model as it was.
             editDelayField(window, "EditReactinTime1", ActionId::Paste);
         },
         false},
        {"Delete in a delay field",
         [](MainWindow& window) { editDelayField(window, "EditReactinTime1", ActionId::Delete); },
         true},
        {"a phone entry emptied, with the references repaired",
         [this](MainWindow& window) {
             // Phone 4 is the first alarm phone of input 1, so emptying that entry must reset the
             // reference to 0.
             ConfigurationModel model = StartupModel();
             model.phone(4) = {"+79000004", "NAME4", 0};
             model.input(1).AlarmPhones[0] = 4;
             openProject(window, model);
             auto* page = dynamic_cast<PhoneBookPage*>(showPage(window, KindPhoneBook));
             ASSERT_NE(page, nullptr);
             // Row 4 of the list is phone entry 4.
             page->phoneList()->selectRow(4);
             page->action("ActPhDelete")->trigger();
             EXPECT_EQ(window.session().model().input(1).AlarmPhones[0], 0);
         },
         true},
        {"the audio parameters changed",
         [](MainWindow& window) {
             editAudioParameters(window, [](QWidget& audio) {
                 control<QRadioButton>(&audio, "RButtonProtocol1")->click();
             });
             EXPECT_EQ(window.session().model().DataProtocol, 0);
         },
         true},
        {"the audio parameters confirmed as they were",
         [](MainWindow& window) { editAudioParameters(window, [](QWidget&) {}); }, false},
        {"the work mode switched",
         [this](MainWindow& window) {
             // Yes is queued for the question that switching the mode asks.
             dialogs.answers = {Answer::Yes};
             control<QRadioButton>(showPage(window, KindWorkMode), "CPModeRButton")->click();
             EXPECT_EQ(window.session().model().OperatingMode, ControlPanelMode);
         },
         true},
        {"a configuration taken from the journal",
         [](MainWindow& window) {
             // Journal creates the JournalWindow as a child of the main window; emitting
             // openProject hands it a model as the journal would.
             window.action(ActionId::Journal)->trigger();
             auto* journal = window.findChild<JournalWindow*>();
             ASSERT_NE(journal, nullptr);
             ConfigurationModel taken = StartupModel();
             taken.PinCode = "2468";
             emit journal->openProject(taken);
             EXPECT_EQ(window.session().model().PinCode, "2468");
         },
         true},
        {"an edit, then Save",
         [&](MainWindow& window) {
             clickInputCheck(window);
             save(window);
         },
         false},
        {"Save, then an edit",
         [&](MainWindow& window) {
             save(window);
             clickInputCheck(window);
         },
         true},
    };
    // Each kind runs on a new window with new answers; the window is shown and waited on until
    // active because focus and the edit commands depend on it.
    for (const ChangeKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        dialogs = AnsweringDialogs();
        MainWindow window(settings, &dialogs);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        kind.make(window);
        EXPECT_EQ(window.session().modified(), kind.unsaved);

        // Cancel keeps the window open; exactly one question must come, and its text differs from
        // the plain close question exactly when there is unsaved work.
        dialogs.questions.clear();
        dialogs.answers = {Answer::Cancel};
        window.action(ActionId::Exit)->trigger();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(dialogs.questions[0] != QString::fromUtf8("Закрыть программу?"), kind.unsaved)
            << dialogs.questions[0].toStdString();
    }
}

// Each kind of change on an opened project is one undo step: undone, the
// model is the one opened and the page where the change was made shows
// again; redone, the edited model comes back.
TEST_F(MainWindowTest, UndoAndRedoTakeBackEveryKindOfChange) {
    struct ChangeKind {
        const char* name;
        std::function<void(MainWindow&)> make;
        const char* page; // the page Undo brings back; null for a change made off the pages
    };
    const ChangeKind kinds[] = {
        {"a click on a page",
         [](MainWindow& window) {
             control<QCheckBox>(showPage(window, KindInput, 1), "InputCheck")->click();
         },
         "Input"},
        {"typing into one field",
         [](MainWindow& window) {
             auto* field = control<CharacterEdit>(showPage(window, KindPin), "EditPin");
             field->setFocus();
             field->selectAll();
             QTest::keyClicks(field, "9876");
             EXPECT_EQ(window.session().model().PinCode, "9876");
         },
         "Pin"},
        {"Paste into a delay field",
         [](MainWindow& window) {
             QApplication::clipboard()->setText(QStringLiteral("7"));
             editDelayField(window, "EditReactinTime1", ActionId::Paste);
             EXPECT_EQ(window.session().model().input(2).ReactionTime, 14);
         },
         "Time"},
        {"Delete in a delay field",
         [](MainWindow& window) { editDelayField(window, "EditReactinTime1", ActionId::Delete); },
         "Time"},
        {"a phone entry emptied, with the references repaired",
         [](MainWindow& window) {
             auto* page = dynamic_cast<PhoneBookPage*>(showPage(window, KindPhoneBook));
             ASSERT_NE(page, nullptr);
             page->phoneList()->selectRow(1);
             page->action("ActPhDelete")->trigger();
             EXPECT_TRUE(window.session().model().phone(1).Empty);
         },
         "Phone"},
        {"the work mode switched, resetting inputs and outputs",
         [this](MainWindow& window) {
             dialogs.answers = {Answer::Yes};
             control<QRadioButton>(showPage(window, KindWorkMode), "CPModeRButton")->click();
             EXPECT_EQ(window.session().model().OperatingMode, ControlPanelMode);
         },
         "CPanel_Mode"},
        {"the external panel's DATA switched, with what the page fills in",
         [](MainWindow& window) {
             control<QCheckBox>(showPage(window, KindExternalPanel), "Cbcrdata")->click();
         },
         "CROW Adapter"},
        {"the audio parameters changed",
         [](MainWindow& window) {
             editAudioParameters(window, [](QWidget& audio) {
                 control<QRadioButton>(&audio, "RButtonProtocol1")->click();
             });
         },
         nullptr},
    };
    // StandaloneMode and protocol 1 make sure switching to ControlPanelMode and clicking
    // RButtonProtocol1 (which sets protocol 0) change the model.
    ConfigurationModel opened = FullyConfiguredModel();
    opened.OperatingMode = StandaloneMode;
    opened.DataProtocol = 1;
    for (const ChangeKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        dialogs = AnsweringDialogs();
        MainWindow window(settings, &dialogs);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        openProject(window, opened);
        // Taken after opening, so the comparison starts from what the window holds.
        const ConfigurationModel start = window.session().model();
        // Opening a project leaves no undo step.
        EXPECT_FALSE(window.action(ActionId::Undo)->isEnabled());
        kind.make(window);
        const ConfigurationModel edited = window.session().model();
        ASSERT_NE(edited, start);
        ASSERT_TRUE(window.session().modified());

        // Moving to the first node leaves the page of the change, so the page check below shows
        // Undo brought that page back.
        window.tree()->selectNode(0);
        ASSERT_TRUE(window.action(ActionId::Undo)->isEnabled());
        window.action(ActionId::Undo)->trigger();
        EXPECT_EQ(window.session().model(), start);
        EXPECT_FALSE(window.session().modified());
        EXPECT_FALSE(window.action(ActionId::Undo)->isEnabled()) << "more than one step";
        if (kind.page) {
            EXPECT_EQ(window.pages()->currentWidget()->objectName().toStdString(), kind.page);
        }

        ASSERT_TRUE(window.action(ActionId::Redo)->isEnabled());
        window.action(ActionId::Redo)->trigger();
        EXPECT_EQ(window.session().model(), edited);
        EXPECT_TRUE(window.session().modified());
        EXPECT_FALSE(window.action(ActionId::Redo)->isEnabled());
    }
}

// A sequence of edits on several pages, undone completely, gives back the
// opened model; New starts a fresh history.
TEST_F(MainWindowTest, EditsOnSeveralPagesUndoToTheOpenedModel) {
    MainWindow window(settings, &dialogs);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    openProject(window, FullyConfiguredModel());
    const ConfigurationModel start = window.session().model();
    // Four edits: input 3's check, the PIN, a delay field and input 3's check again. The last
    // click sets the check back, but as a step of its own, so four undo steps are expected.
    control<QCheckBox>(showPage(window, KindInput, 3), "InputCheck")->click();
    auto* pin = control<CharacterEdit>(showPage(window, KindPin), "EditPin");
    pin->setFocus();
    pin->selectAll();
    QTest::keyClicks(pin, "55");
    editDelayField(window, "EditReactinTime1", ActionId::Delete);
    control<QCheckBox>(showPage(window, KindInput, 3), "InputCheck")->click();
    const ConfigurationModel edited = window.session().model();

    int steps = 0;
    // The limit of 10 ends the loop should Undo stay enabled.
    while (window.action(ActionId::Undo)->isEnabled() && steps < 10) {
        window.action(ActionId::Undo)->trigger();
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(window.session().model(), start);
    while (window.action(ActionId::Redo)->isEnabled())
        window.action(ActionId::Redo)->trigger();
    EXPECT_EQ(window.session().model(), edited);

    // No discards the edits, after which the history is empty.
    dialogs.answers = {Answer::No};
    window.action(ActionId::New)->trigger();
    EXPECT_FALSE(window.action(ActionId::Undo)->isEnabled());
    EXPECT_FALSE(window.action(ActionId::Redo)->isEnabled());
}

// The built-in language is Russian throughout the menu bar.
TEST_F(MainWindowTest, MenuTitlesAreInTheBuiltInLanguage) {
    MainWindow window(settings, &dialogs);
    // Any Latin letter in a top-level menu title fails.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QAction* menu : window.menuBar()->actions())
        EXPECT_FALSE(menu->text().contains(latin)) << menu->text().toStdString();
}

// The whole window as it opens — menus, tool bars, status bar, the first
// page — in one language: no Cyrillic with the English file, no English word
// in the built-in Russian but the names a Russian interface keeps.
TEST_F(MainWindowTest, EveryTextFollowsTheChosenLanguage) {
    {
        // The built-in language is checked in its own window before the English file is added to
        // the same settings.
        MainWindow window(settings, &dialogs);
        window.activate();
        // Joining the found words gives the failure message the words themselves; an empty result
        // passes.
        EXPECT_EQ(EnglishWords(VisibleTexts(window)).join('\n').toStdString(), "");
    }
    Preferences preferences(settings);
    // SKARVION_LANG_SOURCE_DIR comes from the build and names the folder of the language files.
    const QString english = QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini");
    ASSERT_TRUE(addLanguageFile(preferences, buildLanguageList(preferences), english));
    preferences.setSettingLanguage("English");
    MainWindow window(settings, &dialogs);
    window.activate();
    const QStringList shown = VisibleTexts(window);
    // Makes sure English was loaded before checking that no Russian is left.
    ASSERT_TRUE(shown.join('\n').contains("Settings")) << shown.join('\n').toStdString();
    EXPECT_EQ(RussianTexts(shown).join('\n').toStdString(), "");
}

// A project file the program is started with is opened once the chosen
// language is in place, so what opening it tells is in that language.
TEST_F(MainWindowTest, TheStartingFileIsToldInTheChosenLanguage) {
    Preferences preferences(settings);
    const QString english = QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini");
    ASSERT_TRUE(addLanguageFile(preferences, buildLanguageList(preferences), english));
    preferences.setSettingLanguage("English");
    QFile bad(path("bad.SK2050"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a project");
    bad.close();
    MainWindow window(settings, &dialogs);
    // A file that is not a project must give exactly one error, not empty and with no Russian
    // text.
    window.start(bad.fileName());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    EXPECT_EQ(RussianTexts(dialogs.errors).join('\n').toStdString(), "");
}

TEST_F(MainWindowTest, EveryCommandStandsInItsMenuAndToolBar) {
    MainWindow window(settings, &dialogs);
    // Each entry of WindowActions is checked against every menu and every tool bar, so an action
    // must stand in exactly the one its spec names and nowhere else.
    for (const ActionSpec& entry : WindowActions()) {
        QAction* act = window.action(entry.id);
        ASSERT_NE(act, nullptr) << entry.name;
        EXPECT_EQ(act->objectName(), entry.name);
        EXPECT_FALSE(act->text().isEmpty()) << entry.name;
        EXPECT_FALSE(act->toolTip().isEmpty()) << entry.name;
        for (const MenuSpec& menu : WindowMenus()) {
            const auto* shown = window.findChild<QMenu*>(menu.name);
            ASSERT_NE(shown, nullptr) << menu.name;
            EXPECT_EQ(shown->actions().contains(act), menu.id == entry.menu) << entry.name;
        }
        for (const ToolBarSpec& bar : WindowToolBars()) {
            const auto* shown = window.findChild<QToolBar*>(bar.name);
            ASSERT_NE(shown, nullptr) << bar.name;
            EXPECT_EQ(shown->actions().contains(act), bar.id == entry.toolBar) << entry.name;
        }
        EXPECT_EQ(act->isEnabled(), entry.initially.enabled) << entry.name;
        if (!entry.initially.enabled) {
            // Every action that starts disabled must have a reason given in its spec.
            EXPECT_NE(entry.initially.reason, nullptr) << entry.name;
        }
    }

    // The File menu order, with its one separator before Exit.
    EXPECT_EQ(objectNames(window.findChild<QMenu*>("TBSubmenuItem1")->actions()),
              (QStringList{"ActNew", "ActNewFromTemplate", "ActOpen", "ActSave", "ActSaveAs",
                           "ActClose", "ActCompareFile", "ActPrintSet", "ActPrntPrev",
                           "ActExportPdf", "ActPrint", "-", "ActExit"}));
    EXPECT_EQ(window.action(ActionId::ExportPdf)->text(), "Экспорт в PDF…");
    for (ActionId id : {ActionId::About, ActionId::Contents, ActionId::Help, ActionId::Print,
                        ActionId::PrintSetup})
        EXPECT_TRUE(window.action(id)->isEnabled()) << static_cast<int>(id);
    for (ActionId id : {ActionId::Undo, ActionId::Redo, ActionId::Cut, ActionId::Delete})
        EXPECT_FALSE(window.action(id)->isEnabled()) << static_cast<int>(id);
}

TEST_F(MainWindowTest, ShortcutsAreTheDocumentedOnesAndNoneIsTakenTwice) {
    MainWindow window(settings, &dialogs);
    const std::pair<ActionId, const char*> shortcuts[] = {
        {ActionId::New, "Ctrl+N"},    {ActionId::Open, "Ctrl+O"},  {ActionId::Save, "Ctrl+S"},
        {ActionId::SaveAs, "Ctrl+A"}, {ActionId::Exit, "Ctrl+X"},  {ActionId::Print, "Ctrl+P"},
        {ActionId::Read, "Ctrl+R"},   {ActionId::Write, "Ctrl+W"}, {ActionId::Contents, "F1"},
        {ActionId::Copy, "Ctrl+C"},   {ActionId::Paste, "Ctrl+V"}, {ActionId::Undo, "Ctrl+Z"},
        {ActionId::Cut, ""},          {ActionId::Close, ""},       {ActionId::Redo, "Ctrl+Y"},
    };
    // An empty string expects no shortcut at all, as for Cut and Close.
    for (const auto& [id, keys] : shortcuts)
        EXPECT_EQ(window.action(id)->shortcut().toString(), keys) << static_cast<int>(id);

    EXPECT_TRUE(window.action(ActionId::Redo)->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));

    // Qt ignores a shortcut two commands share.
    std::set<QString> taken;
    // Every shortcut of every action goes into one set; insert returns false for a sequence
    // already taken.
    for (const ActionSpec& entry : WindowActions()) {
        for (const QKeySequence& keys : window.action(entry.id)->shortcuts())
            EXPECT_TRUE(taken.insert(keys.toString()).second) << keys.toString().toStdString();
    }
}

TEST_F(MainWindowTest, AboutShowsTheAboutBox) {
    MainWindow window(settings, &dialogs);
    bool shown = false;
    // The handler runs when an AboutDialog appears; reject closes it so the trigger call returns.
    whenShown<AboutDialog>([&shown](AboutDialog& box) {
        shown = true;
        box.reject();
    });
    window.action(ActionId::About)->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowTest, PrintSetupChoosesThePageThatPrintUses) {
#ifdef Q_OS_WIN
    GTEST_SKIP()
        << "Windows shows its own page setup and print dialogs, which a test cannot fill in";
#endif
    MainWindow window(settings, &dialogs);
    // Output goes to a PDF file, so Print writes a file the test can read instead of using a
    // printer.
    QPrinter& printer = window.reportPrinter().printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("report.pdf"));

    whenShown<QPageSetupDialog>([](QPageSetupDialog& setup) {
        auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
        // The size is picked by name in the page setup dialog's own size combo box.
        sizes->setCurrentIndex(sizes->findText(QPageSize(QPageSize::A5).name()));
        clickOk(setup);
    });
    window.action(ActionId::PrintSetup)->trigger();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);

    whenShown<QPrintDialog>([](QPrintDialog& dialog) { clickOk(dialog); });
    window.action(ActionId::Print)->trigger();
    QFile printed(path("report.pdf"));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray pdf = printed.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Counts the page objects in the PDF: the report has two pages.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2) << "both report pages";
    // A5 is 420 by 595 points; the pattern allows a decimal part after either number.
    const QRegularExpression a5(R"(/MediaBox \[0 0 420(\.0+)? 595(\.0+)?\])");
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(a5)) << "on the A5 paper chosen";
}

// The pages and the edit commands go before the members they refer to; a
// focused delay field is the edit commands' target until then.
TEST_F(MainWindowTest, ClosingWithAFocusedDelayFieldTearsDownCleanly) {
    // Held in a unique_ptr so the window is destroyed at a chosen moment, while the field still
    // has the focus; the test passes if reset() returns.
    auto window = std::make_unique<MainWindow>(settings, &dialogs);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* field = control<CharacterEdit>(showPage(*window, KindInputTime, 2), "EditReactinTime2");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::qWait(2 * EditCommands::TimerInterval);
    // Copy enabled shows the edit commands have taken the field as their target.
    ASSERT_TRUE(window->action(ActionId::Copy)->isEnabled());
    window.reset();
}

#ifdef SKARVION_SIM_PATH
// A configuration read from the device is offered for saving like any edit;
// read again once saved, the same configuration is no change.
TEST_F(MainWindowTest, AConfigurationReadFromTheDeviceIsUnsavedWork) {
    // The simulator keeps its state in the test's temporary folder.
    SimulatedDevice simulator(SKARVION_SIM_PATH, path("device.state"));
    ASSERT_TRUE(chooseAsPort(simulator));
    MainWindow window(settings, &dialogs);
    window.activate();

    // The read ends with a message box, which the user closes.
    QTimer closer;
    // Polls every 50 ms for a modal message box and accepts it, since the read does not return
    // until its closing box is closed.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(50);

    window.action(ActionId::Read)->trigger();
    // A non-empty firmware version shows a read took place.
    ASSERT_FALSE(window.session().model().PrintInfo.FirmwareVersion.empty()) << "nothing was read";
    EXPECT_TRUE(window.session().modified());
    dialogs.answers = {Answer::Cancel};
    window.action(ActionId::Exit)->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QString::fromUtf8("Без имени")))
        << dialogs.questions[0].toStdString();

    // Saving to "device" clears the unsaved state; reading the same configuration again must not
    // set it.
    dialogs.file = path("device");
    window.action(ActionId::Save)->trigger();
    ASSERT_FALSE(window.session().modified());
    window.action(ActionId::Read)->trigger();
    EXPECT_FALSE(window.session().modified());
}
#endif

#ifdef SKARVION_SIM_PATH
// Two fields changed after a write: the write question's "compare first"
// reads the device and shows exactly those two rows; taking the device's
// configuration is one step that Undo takes back.
TEST_F(MainWindowTest, ComparingWithTheDeviceShowsTheChangedFieldsAndTakingCanBeUndone) {
    SimulatedDevice simulator(SKARVION_SIM_PATH, path("device.state"));
    ASSERT_TRUE(chooseAsPort(simulator));
    MainWindow window(settings, &dialogs);
    window.activate();
    openProject(window, FullyConfiguredModel());
    const ConfigurationModel written = window.session().model();

    // Message boxes are answered with OK, or with "compare first" once asked
    // to; the compare dialog is read, taken from and closed.
    bool compareFirst = false;
    QStringList rows;
    QTimer answerer;
    // The compare dialog gets its rows collected as "group | child", then its take button clicked
    // and it is closed. A message box gets its CompareFirst button when one was asked for,
    // otherwise its first button with the accept role.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* compare = qobject_cast<CompareDialog*>(modal)) {
            auto* tree = compare->findChild<QTreeWidget*>("CompareRows");
            for (int g = 0; g < tree->topLevelItemCount(); ++g)
                for (int r = 0; r < tree->topLevelItem(g)->childCount(); ++r)
                    rows << tree->topLevelItem(g)->text(0) + " | " +
                                tree->topLevelItem(g)->child(r)->text(0);
            compare->findChild<QPushButton*>("CompareTake")->click();
            compare->reject();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        if (auto* first = box->findChild<QPushButton*>("CompareFirst"); first && compareFirst) {
            // Cleared at once so every later box is answered with OK.
            compareFirst = false;
            return first->click();
        }
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::AcceptRole) return button->click();
    });
    answerer.start(50);

    // The first write puts the opened model into the device, so the two edits below are the only
    // differences from it.
    window.action(ActionId::Write)->trigger();
    window.session().commitEdit([](ConfigurationModel& m) {
        m.input(2).ReactionTime = 25;
        m.output(1).OnText = "OPEN";
    });
    const ConfigurationModel edited = window.session().model();
    compareFirst = true;
    window.action(ActionId::Write)->trigger();

    EXPECT_EQ(rows, (QStringList{QString::fromUtf8("Вход 2 › Время | Задержка на сработку"),
                                 QString::fromUtf8("Выход 1 › Управляющее SMS сообщение | "
                                                   "Управляющие SMS")}));
    // The device's configuration, as a read brings it (with its identification).
    EXPECT_TRUE(DiffWithDevice(written, window.session().model()).empty());
    // The taken configuration holds the device's reaction time, not the 25 set after the write.
    EXPECT_EQ(window.session().model().input(2).ReactionTime, written.input(2).ReactionTime);
    // One Undo brings back the edited model, so taking the device's configuration was a single
    // step.
    window.action(ActionId::Undo)->trigger();
    EXPECT_EQ(window.session().model(), edited);
}
#endif

#ifdef Q_OS_WIN
// On Windows "Simulated device" is the simulator inside the program: Write
// from the window puts the project into it (kept in its state file).
TEST_F(MainWindowTest, WritesTheProjectToTheSimulatedDeviceInsideTheProgram) {
    // Test mode points AppDataLocation to a test folder; the old state file is removed so the
    // check below reads only what this write left.
    QStandardPaths::setTestModeEnabled(true);
    const QString stateDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QFile::remove(QDir(stateDir).filePath("simulated-device.state"));
    // The variable makes the window use the simulator inside the program, which shows as the "SIM"
    // port in the preferences.
    qputenv("SKARVION_USE_SIMULATOR", "1");
    ConfigurationModel model = FullyConfiguredModel();
    ASSERT_TRUE(WriteProjectFile(path("site.SK2050"), model).ok());
    MainWindow window(settings, &dialogs);
    window.openFromCommandLine(path("site.SK2050"));
    window.activate();
    EXPECT_EQ(settings.value("CPUPort").toString(), "SIM");

    // The confirmation and the closing message are answered with OK.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::AcceptRole) return button->click();
    });
    answerer.start(100);
    window.action(ActionId::Write)->trigger();
    // Unset right after the write so later tests use the normal port.
    qunsetenv("SKARVION_USE_SIMULATOR");

    QFile state(QDir(stateDir).filePath("simulated-device.state"));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly)) << "nothing was committed";
    const std::string written = BuildPayload(EncodeImage(model));
    // The state file must start with the payload of the encoded model.
    EXPECT_EQ(state.readAll().toStdString().substr(0, written.size()), written);
}
#endif

// The title shows unsaved work from the first change until it is saved, and
// not after undoing back to the saved project.
TEST_F(MainWindowTest, TheTitleMarksUnsavedChanges) {
    MainWindow window(settings, &dialogs);
    openProject(window, StartupModel());
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [opened.SK2050]");
    editAudioParameters(
        window, [](QWidget& audio) { control<QRadioButton>(&audio, "RButtonProtocol1")->click(); });
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [opened.SK2050]*");
    window.action(ActionId::Undo)->trigger();
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [opened.SK2050]");
    window.action(ActionId::Redo)->trigger();
    EXPECT_TRUE(window.windowTitle().endsWith('*'));
    // No answer is queued, so a question would be answered Cancel; the saved title shows Save
    // wrote without asking.
    window.action(ActionId::Save)->trigger();
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [opened.SK2050]  v6.2x");
}

// Save As starts beside the open project even after the program was left
// and came back to (which reads the working folder again); a new project
// starts in the working folder.
TEST_F(MainWindowTest, SaveAsStartsInTheProjectsFolder) {
    // Both folders are made first; the working folder goes into the preferences before the window
    // reads them.
    ASSERT_TRUE(QDir(path("work")).mkpath(".") && QDir(path("site")).mkpath("."));
    Preferences(settings).setWorkPath(path("work"));
    ASSERT_TRUE(WriteProjectFile(path("site/a.SK2050"), StartupModel()).ok());
    MainWindow window(settings, &dialogs);
    window.activate();
    window.action(ActionId::SaveAs)->trigger();
    // With no project open, Save As starts in the working folder.
    EXPECT_EQ(QDir(dialogs.startedIn), QDir(path("work")));
    window.openFromCommandLine(path("site/a.SK2050"));
    window.activate();
    window.action(ActionId::SaveAs)->trigger();
    EXPECT_EQ(QDir(dialogs.startedIn), QDir(path("site")));
}

// The command-line tool replaced the file while it was open: Save asks
// first, and No leaves the other change in the file.
TEST_F(MainWindowTest, SaveAsksBeforeReplacingAFileChangedOnDisk) {
    MainWindow window(settings, &dialogs);
    openProject(window, StartupModel());
    // Written behind the window's back, with input 3 enabled.
    ConfigurationModel theirs = StartupModel();
    theirs.input(3).Enabled = 1;
    ASSERT_TRUE(WriteProjectFile(path("opened.SK2050"), theirs).ok());
    editAudioParameters(
        window, [](QWidget& audio) { control<QRadioButton>(&audio, "RButtonProtocol1")->click(); });
    // No keeps the file as the other writer left it; the window's change stays unsaved.
    dialogs.answers = {Answer::No};
    window.action(ActionId::Save)->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QDir::toNativeSeparators(path("opened.SK2050"))));
    ConfigurationModel onDisk = StartupModel();
    ASSERT_TRUE(ReadProjectFile(path("opened.SK2050"), onDisk).ok());
    EXPECT_EQ(onDisk.input(3).Enabled, 1);
    EXPECT_TRUE(window.windowTitle().endsWith('*'));
}

// The first window fits the screen; the tree shows every caption whole in
// either language, and keeps the width the user gives it.
TEST_F(MainWindowTest, TheWindowFitsTheScreenAndTheTreeItsCaptions) {
    const QString english = QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini");
    // An empty path means the built-in language; for English the language entries are written
    // straight into the preferences.
    for (const QString& language : {QString(), english}) {
        SCOPED_TRACE(language.toStdString());
        // Each language gets its own folder and preferences, so nothing carries over from one pass
        // to the next.
        QTemporaryDir home;
        QSettings prefs(home.filePath("prefs.ini"), QSettings::IniFormat);
        if (!language.isEmpty()) {
            prefs.setValue("LANGUAGE_NAME_1", "English");
            prefs.setValue("LANGUAGE_PATH_1", language);
            prefs.setValue("SettingLanguage", "English");
        }
        {
            MainWindow window(prefs, &dialogs);
            const QRect screen = window.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(window.geometry()))
                << screen.width() << "x" << screen.height();
            // Room for the captions in any font, as on a large screen.
            window.resize(1400, window.height());
            window.show();
            window.activate();
            window.tree()->expandAll();
            QApplication::processEvents();
            // Qt's own measure of the widest caption shown.
            const QAbstractItemView* view = window.tree();
            // The column is at least as wide as its widest caption and there is nothing to scroll.
            EXPECT_GE(window.tree()->columnWidth(0), view->sizeHintForColumn(0));
            EXPECT_EQ(window.tree()->horizontalScrollBar()->maximum(), 0);
            // Made narrower, the tree scrolls instead of cutting its captions.
            window.splitter()->setSizes({120, window.width() - 120});
            QApplication::processEvents();
            EXPECT_GE(window.tree()->columnWidth(0), view->sizeHintForColumn(0));
            EXPECT_GT(window.tree()->horizontalScrollBar()->maximum(), 0);
            // Set just before the window is destroyed; the next window must restore exactly 333.
            window.splitter()->setSizes({333, window.width() - 333});
        }
        MainWindow again(prefs, &dialogs);
        again.show();
        again.activate();
        EXPECT_EQ(again.splitter()->sizes().value(0), 333);
    }
}

// Moving through the tree with the arrow keys keeps the focus there, across
// the pages whose field takes the focus when clicked to; Enter goes into the
// page.
TEST_F(MainWindowTest, TheKeyboardStaysInTheTreeUntilEnter) {
    MainWindow window(settings, &dialogs);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.activate();
    SettingsTreeView* tree = window.tree();
    tree->setFocus();
    tree->selectNode(0);
    std::set<QString> shown;
    // Twenty Down presses; the short wait lets each page change settle before the focus is
    // checked.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::qWait(5);
        shown.insert(window.pages()->currentPage()->objectName());
        ASSERT_EQ(QApplication::focusWidget(), tree)
            << "after " << window.pages()->currentPage()->objectName().toStdString();
    }
    // Both pages must have been passed, since their fields take the focus when clicked to.
    for (const char* page : {"SMSCentre", "Pin"})
        EXPECT_TRUE(shown.count(page)) << page;
    // Return and Tab each must move the focus into the current page.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        tree->setFocus();
        QTest::keyClick(tree, key);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << key;
        EXPECT_TRUE(window.pages()->currentPage()->isAncestorOf(QApplication::focusWidget()))
            << key;
    }
}

// Preferences that cannot be written are told once, naming where they are.
TEST_F(MainWindowTest, PreferencesThatCannotBeKeptAreToldOnce) {
    // A plain file named blocker stands where the folder of the preferences file should be, so the
    // preferences cannot be written.
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings unwritable(path("blocker/prefs.ini"), QSettings::IniFormat);
    {
        MainWindow window(unwritable, &dialogs);
        window.activate();
        // Activated twice, yet the error is shown only once.
        window.activate();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(QDir::toNativeSeparators(path("blocker"))))
            << dialogs.errors[0].toStdString();
    }
    // Still one after the window is destroyed.
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// A window closed maximised opens maximised again; one closed in its normal
// state opens so.
TEST_F(MainWindowTest, TheMaximisedStateIsKept) {
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        {
            MainWindow window(settings, &dialogs);
            window.activate();
            // Set just before closing, so the state stored is the one chosen here.
            window.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
            window.close();
        }
        MainWindow again(settings, &dialogs);
        EXPECT_EQ(again.windowState().testFlag(Qt::WindowMaximized), maximised);
    }
}

// The journal's database is chosen in the settings; the password is not
// among the preferences.
TEST_F(MainWindowTest, TheSettingsChooseTheJournalsDatabase) {
    MainWindow window(settings, &dialogs);
    // The handler picks the shared database, fills in host and user, and accepts the settings
    // dialog.
    whenShown<QDialog>([](QDialog& options) {
        options.findChild<QRadioButton*>("JournalShared")->setChecked(true);
        options.findChild<QLineEdit*>("JournalHost")->setText("db.example.org");
        options.findChild<QLineEdit*>("JournalUser")->setText("team");
        options.accept();
    });
    window.action(ActionId::Settings)->trigger();
    const JournalSettings stored = ReadJournalSettings(Preferences(settings));
    EXPECT_EQ(stored.backend, JournalBackend::PostgreSQL);
    EXPECT_EQ(stored.host, "db.example.org");
    EXPECT_EQ(stored.user, "team");
    // sync writes the file, so allKeys lists every stored key and none may hold a password.
    settings.sync();
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(key.contains("Password", Qt::CaseInsensitive)) << key.toStdString();
}
