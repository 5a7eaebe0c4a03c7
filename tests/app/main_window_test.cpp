#include "app/main_window.h"

#include "dialogs/about_dialog.h"
#include "dialogs/character_edit.h"
#include "editor/edit_commands.h"
#include "editor/page_area.h"
#include "editor/settings_tree_view.h"
#include "model/model_operations.h"

#include "modal_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <deque>
#include <set>

using namespace skarvion;
using skarvion::testing::clickOk;
using skarvion::testing::whenShown;

namespace {

class AnsweringDialogs : public ShellDialogs {
  public:
    Answer ask(Question, const QString&, const QString& text) override {
        questions.push_back(text);
        const Answer a = answers.empty() ? Answer::Cancel : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    std::optional<QString> chooseFileToOpen(const QString&) override { return file; }
    std::optional<QString> chooseFileToSave(const QString&, bool) override { return file; }
    void showError(const QString& text) override { errors.push_back(text); }

    std::deque<Answer> answers;
    std::optional<QString> file;
    QStringList questions;
    QStringList errors;
};

class MainWindowTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QSettings settings{dir.filePath("prefs.ini"), QSettings::IniFormat};
    AnsweringDialogs dialogs;
};

int rootCount(const QTreeWidget& tree) {
    return tree.topLevelItemCount();
}

int nodeIndex(int kind, int input) {
    const auto& nodes = SettingsTreeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == kind && nodes[i].input == input) return static_cast<int>(i);
    return -1;
}

QStringList objectNames(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* act : actions)
        names << (act->isSeparator() ? QStringLiteral("-") : act->objectName());
    return names;
}

} // namespace

TEST_F(MainWindowTest, OpensTheProjectGivenOnTheCommandLine) {
    ConfigurationModel model = StartupModel();
    model.input(3).Enabled = 1;
    ASSERT_TRUE(WriteProjectFile(path("site.SK2050"), model).ok());
    MainWindow window(settings, &dialogs);
    window.openFromCommandLine(path("site.SK2050"));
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
    window.session().model().input(1).ReactionTime = 9;
    window.session().markModified();

    dialogs.answers = {Answer::Cancel};
    window.action(ActionId::New)->trigger();
    EXPECT_EQ(window.session().model().input(1).ReactionTime, 9);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains("Untitled"));

    dialogs.answers = {Answer::Yes};
    dialogs.file = path("saved");
    window.action(ActionId::New)->trigger();
    EXPECT_EQ(window.session().model(), StartupModel());
    EXPECT_TRUE(QFile::exists(path("saved.SK2050")));
    EXPECT_EQ(window.windowTitle(), "Skarvion PRO [Untitled]  v6.2x");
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
    EXPECT_TRUE(entries.join('\n').contains(path("a.SK2050"))) << entries.join('\n').toStdString();
}

TEST_F(MainWindowTest, ViewCommandsToggleToolBars) {
    MainWindow window(settings, &dialogs);
    window.show();
    QToolBar* bar = window.findChild<QToolBar*>("TBToolbar4");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    window.action(ActionId::PanelTools)->trigger();
    EXPECT_FALSE(bar->isVisible());
    window.action(ActionId::PanelTools)->trigger();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(MainWindowTest, EveryCommandStandsInItsMenuAndToolBar) {
    MainWindow window(settings, &dialogs);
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
            EXPECT_NE(entry.initially.reason, nullptr) << entry.name;
        }
    }

    EXPECT_EQ(objectNames(window.findChild<QMenu*>("TBSubmenuItem1")->actions()),
              (QStringList{"ActNew", "ActOpen", "ActSave", "ActSaveAs", "ActClose", "ActPrintSet",
                           "ActPrntPrev", "ActExportPdf", "ActPrint", "-", "ActExit"}));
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
        {ActionId::Cut, ""},          {ActionId::Close, ""},
    };
    for (const auto& [id, keys] : shortcuts)
        EXPECT_EQ(window.action(id)->shortcut().toString(), keys) << static_cast<int>(id);

    // Qt ignores a shortcut two commands share.
    std::set<QString> taken;
    for (const ActionSpec& entry : WindowActions()) {
        for (const QKeySequence& keys : window.action(entry.id)->shortcuts())
            EXPECT_TRUE(taken.insert(keys.toString()).second) << keys.toString().toStdString();
    }
}

TEST_F(MainWindowTest, AboutShowsTheAboutBox) {
    MainWindow window(settings, &dialogs);
    bool shown = false;
    whenShown<AboutDialog>([&shown](AboutDialog& box) {
        shown = true;
        box.reject();
    });
    window.action(ActionId::About)->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowTest, PrintSetupChoosesThePageThatPrintUses) {
    MainWindow window(settings, &dialogs);
    QPrinter& printer = window.reportPrinter().printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("report.pdf"));

    whenShown<QPageSetupDialog>([](QPageSetupDialog& setup) {
        auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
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
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2) << "both report pages";
    const QRegularExpression a5(R"(/MediaBox \[0 0 420(\.0+)? 595(\.0+)?\])");
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(a5)) << "on the A5 paper chosen";
}

// The pages and the edit commands go before the members they refer to; a
// focused delay field is the edit commands' target until then.
TEST_F(MainWindowTest, ClosingWithAFocusedDelayFieldTearsDownCleanly) {
    auto window = std::make_unique<MainWindow>(settings, &dialogs);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->tree()->selectNode(nodeIndex(KindInputTime, 2));
    auto* field = window->pages()->findChild<CharacterEdit*>("EditReactinTime2");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::qWait(2 * EditCommands::TimerInterval);
    ASSERT_TRUE(window->action(ActionId::Copy)->isEnabled());
    window.reset();
}
