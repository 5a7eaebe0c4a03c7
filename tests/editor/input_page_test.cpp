/*
 * Tests the input, signal and input time pages. Each handler writes the model and counts one edit,
 * and changes that alter the tree also ask for a refresh. Delays are stored in half-seconds and
 * shown as whole seconds plus a tenths field holding 0 or 5, limited to 0.5 to 127.5 s. While the
 * context marks a page as loading, the handlers write nothing.
 */
#include "editor/input_page.h"
#include "editor/signal_page.h"
#include "editor/time_page.h"

#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/half_second_editor.h"
#include "summary/formatted_list.h"

#include "page_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace skarvion;
using namespace skarvion::testing;

class InputPageTest : public PageTest {};

TEST_F(InputPageTest, TickingTheInputWritesItMarksModifiedAndRefreshesTheSummary) {
    InputPage page(context);
    select(KindInput, 2);
    page.fill();
    EXPECT_EQ(modified, 0);
    find<QCheckBox>(page, "InputCheck")->click();
    EXPECT_EQ(model.input(2).Enabled, 1);
    EXPECT_EQ(modified, 1);
    // Enabling the input changes the tree, so one refresh is requested.
    EXPECT_EQ(treeRefreshes, 1);

    // Switching off drops the report channels, and the summary shows it at once.
    model.input(2).ReportMethods = MethodSms;
    // The page is loaded again so the summary shows the SMS channel before the input is switched
    // off.
    page.fill();
    const auto summaryBefore = find<FormattedList>(page, "ExtensionList2")->lines();
    find<QCheckBox>(page, "InputCheck")->click();
    EXPECT_EQ(model.input(2).Enabled, 0);
    EXPECT_EQ(model.input(2).ReportMethods, 0);
    EXPECT_NE(find<FormattedList>(page, "ExtensionList2")->lines(), summaryBefore);
    EXPECT_EQ(modified, 2);
}

TEST_F(InputPageTest, ConfirmationBoxOfOneInputDisablesTheOthers) {
    InputPage page(context);
    select(KindInput, 2);
    page.fill();
    auto* box = find<QCheckBox>(page, "SetOutCBox");
    EXPECT_EQ(box->text(), QString::fromUtf8("Подтверждение о доставке отчета"));
    box->click();
    // Ticking links output 2 to input 2 and makes that output a system output.
    EXPECT_EQ(model.OutputLinkedInput, 2);
    EXPECT_EQ(model.output(2).OutputType, OutputSystem);
    EXPECT_EQ(treeRefreshes, 1);

    select(KindInput, 3);
    page.fill();
    // Another input's page disables the box while input 2 holds the link.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(modified, 1);
}

TEST_F(InputPageTest, SignalButtonWritesTheSignalType) {
    SignalPage page(context);
    model.input(1).SignalType = 3;
    select(KindSignal, 1);
    page.fill();
    // Buttons are numbered from 1, so signal type 3 checks button 4.
    EXPECT_TRUE(find<QRadioButton>(page, "RButtonSignal4")->isChecked());
    EXPECT_EQ(find<QLabel>(page, "SignalLabel")->text(), QString::fromUtf8("Входной сигнал 1"));
    find<QRadioButton>(page, "RButtonSignal5")->click();
    EXPECT_EQ(model.input(1).SignalType, 4);
    EXPECT_EQ(modified, 1);
}

class InputTimePageTest : public PageTest {
  protected:
    // The page member is built before SetUp runs, so it can be filled for input 3 here.
    void SetUp() override {
        select(KindInputTime, 3);
        page.fill();
    }
    NumberEdit* whole(const char* name) { return find<NumberEdit>(page, name); }
    CharacterEdit* tenths(const char* name) { return find<CharacterEdit>(page, name); }

    InputTimePage page{context};
};

TEST_F(InputTimePageTest, ZeroFromAFileShowsZeroAndTheFirstEditGivesHalfASecond) {
    model.input(3).ReactionTime = 0;
    page.fill();
    EXPECT_EQ(whole("EditReactinTime1")->text(), "0");
    EXPECT_EQ(tenths("EditReactinTime2")->text(), "0");
    EXPECT_EQ(modified, 0);

    whole("EditReactinTime1")->end(false);
    QTest::keyClick(whole("EditReactinTime1"), Qt::Key_0);
    // Typing 0 after 0 still gives zero seconds, which is raised to the minimum of one
    // half-second, and the tenths field shows 5.
    EXPECT_EQ(model.input(3).ReactionTime, 1);
    EXPECT_EQ(tenths("EditReactinTime2")->text(), "5");
    EXPECT_EQ(modified, 1);
}

TEST_F(InputTimePageTest, WholeSecondsKeepTheHalfAndTenthsSetOrClearIt) {
    model.input(3).RestoreTime = 5; // 2.5 s
    page.fill();
    whole("EditReturnTime1")->setText("12");
    // 12 whole seconds keep the existing half: 25 half-seconds is 12.5 s.
    EXPECT_EQ(model.input(3).RestoreTime, 25);
    tenths("EditReturnTime2")->setText("0");
    EXPECT_EQ(model.input(3).RestoreTime, 24);
    tenths("EditReturnTime2")->setText("5");
    EXPECT_EQ(model.input(3).RestoreTime, 25);
    // An empty tenths field means no half-second, whichever delay it belongs to.
    tenths("EditReturnTime2")->setText("");
    EXPECT_EQ(model.input(3).RestoreTime, 24);
    whole("EditLockoutTime1")->setText("500");
    // Whole seconds are capped at 127, giving 254 half-seconds here.
    EXPECT_EQ(model.input(3).LockoutTime, 254);
}

TEST_F(InputTimePageTest, UpDownStopsAtHalfASecondAnd127AndAHalf) {
    model.input(3).LockoutTime = 1;
    model.input(3).ReactionTime = 255;
    page.fill();
    QTest::mouseClick(find<QToolButton>(page, "UpDownLockoutDown"), Qt::LeftButton);
    // 1 half-second is the minimum, so Down changes nothing.
    EXPECT_EQ(model.input(3).LockoutTime, 1);
    QTest::mouseClick(find<QToolButton>(page, "UpDownReactionUp"), Qt::LeftButton);
    // 255, that is 127.5 s, is the maximum, so Up changes nothing, and neither click counts an
    // edit.
    EXPECT_EQ(model.input(3).ReactionTime, 255);
    EXPECT_EQ(modified, 0);

    QTest::mouseClick(find<QToolButton>(page, "UpDownLockoutUp"), Qt::LeftButton);
    // 0.5 s plus one second would be 1.5 s; the stored result is 2, shown as 1 and 0.
    EXPECT_EQ(model.input(3).LockoutTime, 2);
    EXPECT_EQ(whole("EditLockoutTime1")->text(), "1");
    EXPECT_EQ(tenths("EditLockoutTime2")->text(), "0");
    EXPECT_EQ(modified, 1);
}

TEST_F(InputTimePageTest, HandlersDoNothingWhileAPageIsLoading) {
    context.PageUpdating = true;
    whole("EditReactinTime1")->setText("9");
    context.PageUpdating = false;
    // The delay keeps its startup value of 4 half-seconds because the handler skipped the edit.
    EXPECT_EQ(model.input(3).ReactionTime, 4);
    EXPECT_EQ(modified, 0);
}
