/*
 * Tests for WorkModePage, placed in a window beside a SettingsTreeView as in the main window. The
 * fixture makes context.treeStatesChanged both count and refresh the tree, so the tests can read
 * node expansion and enabled state from real tree items. It also replaces the yes/no asker with
 * one that records each question key and returns `answer`. It selects the work-mode node and fills
 * the page before every test, which then clicks, types or steps widgets and checks the model, the
 * counters and the tree.
 */
#include "editor/work_mode_page.h"

#include "dialogs/number_edit.h"
#include "dialogs/up_down.h"
#include "editor/settings_tree_view.h"

#include "page_test_support.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Returns the index in SettingsTreeNodes of the first node of this kind, for use with
// tree->itemOf. An input of 0 matches any input. Returns -1 when nothing matches.
int nodeIndex(int kind, int input) {
    const auto& nodes = SettingsTreeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == kind && (input == 0 || nodes[i].input == input))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// The page in a window beside the settings tree, as in the main window.
class WorkModePageTest : public PageTest {
  protected:
    // Adding page to the layout makes it a child of window, so window's destruction deletes both
    // tree and page.
    WorkModePageTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tree);
        layout->addWidget(page);
        // The refresh follows the count so that tree items show node states computed from the
        // model as it is after the change.
        context.treeStatesChanged = [this] {
            ++treeRefreshes;
            tree->refresh();
        };
        page->setYesNoAsker([this](const char* key) {
            questions.emplace_back(key);
            return answer;
        });
        select(KindWorkMode);
        page->fill();
    }

    bool expanded(int kind, int input) const {
        return tree->itemOf(nodeIndex(kind, input))->isExpanded();
    }
    bool nodeEnabled(int kind, int input) const {
        return !tree->itemOf(nodeIndex(kind, input))->isDisabled();
    }

    bool answer = true; // to the question before the mode changes
    // Question keys in the order they were asked.
    std::vector<std::string> questions;
    QWidget window;
    // window is declared before tree and page, so it is already constructed when it becomes the
    // tree's parent.
    SettingsTreeView* tree = new SettingsTreeView(context, &window);
    WorkModePage* page = new WorkModePage(context);
};

// The page starts in standalone mode with the panel group hidden. Choosing control-panel mode
// shows the group with Rbpost1 checked, and disables the input 1 node. It also enables input 2's
// extra-info node and expands the work-mode node, while the ArmingRecord report node stays
// collapsed.
TEST_F(WorkModePageTest, ControlPanelModeHandsInputOneToThePanel) {
    EXPECT_TRUE(find<QRadioButton>(*page, "SKRModeRButton")->isChecked());
    EXPECT_FALSE(find<QGroupBox>(*page, "CPModeGBox")->isVisibleTo(page));
    find<QRadioButton>(*page, "CPModeRButton")->click();
    EXPECT_EQ(model.OperatingMode, ControlPanelMode);
    EXPECT_EQ(modified, 1);
    EXPECT_TRUE(find<QGroupBox>(*page, "CPModeGBox")->isVisibleTo(page));
    EXPECT_TRUE(find<QRadioButton>(*page, "Rbpost1")->isChecked());
    EXPECT_FALSE(nodeEnabled(KindInput, 1));
    EXPECT_TRUE(nodeEnabled(KindExtraInfo, 2));
    EXPECT_TRUE(expanded(KindWorkMode, 0));
    EXPECT_FALSE(expanded(KindReport, ArmingRecord));

    // Rbpost2 sets the arming SignalType to 1 and Enabled 0 on input 1, and enables the input 1
    // node again.
    find<QRadioButton>(*page, "Rbpost2")->click();
    EXPECT_EQ(model.arm().SignalType, 1);
    EXPECT_EQ(model.input(1).Enabled, 0);
    EXPECT_TRUE(nodeEnabled(KindInput, 1));
    EXPECT_EQ(modified, 2);

    // Going back to standalone disables the extra-info nodes again and collapses the work-mode
    // node.
    find<QRadioButton>(*page, "SKRModeRButton")->click();
    EXPECT_EQ(model.OperatingMode, StandaloneMode);
    EXPECT_FALSE(nodeEnabled(KindExtraInfo, 2));
    EXPECT_FALSE(expanded(KindWorkMode, 0));
    EXPECT_FALSE(find<QGroupBox>(*page, "CPModeGBox")->isVisibleTo(page));
}

// Answering No leaves the whole model equal to its copy and counts nothing. The radio buttons show
// standalone again, and exactly one question is asked. Answering Yes then resets input 3, which
// shows that the reset happens only after agreement.
TEST_F(WorkModePageTest, NoToTheModeQuestionLeavesEverythingAsItWas) {
    model.input(3).Enabled = 1;
    model.input(3).ReportMethods = MethodSms;
    const ConfigurationModel before = model;
    answer = false;
    find<QRadioButton>(*page, "CPModeRButton")->click();
    EXPECT_EQ(questions, std::vector<std::string>{"MESSAGE_WORK_MODE"});
    EXPECT_EQ(model, before);
    EXPECT_EQ(modified, 0);
    EXPECT_TRUE(find<QRadioButton>(*page, "SKRModeRButton")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(*page, "CPModeRButton")->isChecked());
    EXPECT_FALSE(find<QGroupBox>(*page, "CPModeGBox")->isVisibleTo(page));

    answer = true;
    find<QRadioButton>(*page, "CPModeRButton")->click();
    EXPECT_EQ(model.OperatingMode, ControlPanelMode);
    EXPECT_EQ(model.input(3).ReportMethods, 0) << "the inputs went back to their defaults";
    EXPECT_EQ(modified, 1);
}

// Siren time starts at 1:00. Typing 0 over the minutes would give 0:00, so seconds become 1, and
// the seconds edit shows it at once. Stepping the exit-time control by 2 moves 12 to 14.
TEST_F(WorkModePageTest, SirenTimeNeverBecomesZero) {
    model.SirenMinutes = 1;
    model.SirenSeconds = 0;
    model.OperatingMode = ControlPanelMode;
    page->fill();
    auto* minutes = find<NumberEdit>(*page, "EditMinCP");
    minutes->selectAll();
    QTest::keyClick(minutes, Qt::Key_0);
    EXPECT_EQ(model.SirenMinutes, 0);
    EXPECT_EQ(model.SirenSeconds, 1);
    EXPECT_EQ(find<NumberEdit>(*page, "EditSecCP")->number(), 1);

    find<UpDown>(*page, "UpDownOutTime")->stepBy(2);
    EXPECT_EQ(model.ExitTime, 14) << "from the default of 12";
}

// The window must be active for the focus checks. A digit typed into the second account field
// lands at index 1 of AccountNumber, of TestEventCode and of every input's EventCode, and focus
// moves to the third field. There a letter changes nothing, and a digit replaces the one already
// held.
TEST_F(WorkModePageTest, AccountDigitsGoToEveryEventCodeAndMoveOn) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* second = find<QLineEdit>(*page, "Ecid2");
    second->setFocus();
    QTest::keyClick(second, Qt::Key_5);
    EXPECT_EQ(model.AccountNumber[1], '5');
    EXPECT_EQ(model.TestEventCode[1], '5');
    for (const InputRecord& record : model.Inputs)
        EXPECT_EQ(record.EventCode[1], '5');
    auto* third = find<QLineEdit>(*page, "Ecid3");
    EXPECT_TRUE(third->hasFocus());
    const QString before = third->text();
    QTest::keyClick(third, Qt::Key_A);
    EXPECT_EQ(third->text(), before) << "letters are refused";
    QTest::keyClick(third, Qt::Key_7);
    EXPECT_EQ(third->text(), "7") << "a digit replaces the one held";
    EXPECT_EQ(model.AccountNumber[2], '7');
}

// With input 2 as walk-through, the entry delay shows 0 and its up-down control is disabled. The
// stored 5 is untouched and nothing counts as modified.
TEST_F(WorkModePageTest, WalkThroughOnInputTwoLeavesNoEntryDelay) {
    model.OperatingMode = ControlPanelMode;
    model.EntryTime = 5;
    model.input(2).ZoneType = ZoneWalkThrough;
    page->fill();
    EXPECT_EQ(find<NumberEdit>(*page, "ENUmInTime")->number(), 0);
    EXPECT_FALSE(find<UpDown>(*page, "UpDownInTime")->isEnabled());
    EXPECT_EQ(model.EntryTime, 5);
    EXPECT_EQ(modified, 0);
}
