/*
 * Widget tests for the output pages. Each test builds a page on the PageTest context and selects
 * an output node with select(kind, input, output). It then calls fill so the page reads that
 * output, drives the controls, and checks the model together with the modified and treeRefreshes
 * counters. The model is set before fill because fill is what loads it into the controls.
 */
#include "editor/output_pages.h"

#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/sms_memo.h"

#include "page_test_support.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// isVisibleTo asks whether the control would be visible once the page is shown, so this works on
// pages that are never put on screen.
bool shown(QWidget& page, const char* name) {
    return find<QWidget>(page, name)->isVisibleTo(&page);
}

} // namespace

class OutputPagesTest : public PageTest {};

TEST_F(OutputPagesTest, ModePageHidesTheSystemChoiceUnlessTheOutputIsSystem) {
    OutputModePage page(context);
    // The output type is written before fill, because fill is what reads it into the radio
    // buttons.
    model.output(2).OutputType = OutputSystem;
    select(KindOutputMode, 2, 2);
    page.fill();
    EXPECT_FALSE(shown(page, "RButtonType1"));
    EXPECT_TRUE(shown(page, "RButtonType4"));
    EXPECT_EQ(find<QRadioButton>(page, "RButtonType4")->text(),
              QString::fromUtf8("- системный (сирена)"));

    // Output 3 keeps its startup type, which the test expects to check the first radio button.
    select(KindOutputMode, 3, 3);
    page.fill();
    EXPECT_FALSE(shown(page, "RButtonType4"));
    EXPECT_TRUE(find<QRadioButton>(page, "RButtonType1")->isChecked());
    find<QRadioButton>(page, "RButtonType2")->click();
    EXPECT_EQ(model.output(3).OutputType, OutputBistable);
    // A single click counts as one edit. It also asks the window for one tree refresh, since the
    // output type decides which output nodes are enabled.
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(treeRefreshes, 1);
}

TEST_F(OutputPagesTest, StartPageWritesOnlyAChange) {
    OutputStartPage page(context);
    select(KindOutputStart, 1, 1);
    page.fill(); // StartState 1 after a reset
    EXPECT_TRUE(find<QRadioButton>(page, "RButtonState2")->isChecked());
    find<QRadioButton>(page, "RButtonState2")->click();
    // Clicking the button that is already checked leaves the model equal, so commitEdit reports no
    // change and nothing is counted.
    EXPECT_EQ(modified, 0);
    find<QRadioButton>(page, "RButtonState1")->click();
    EXPECT_EQ(model.output(1).StartState, 0);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(treeRefreshes, 1);
}

TEST_F(OutputPagesTest, ZeroPulseTimeBecomesHalfASecondOnTheFirstEdit) {
    OutputTimePage page(context);
    // A zero pulse time shows as "0" in both fields until the first key lands.
    model.output(2).PulseTime = 0;
    select(KindOutputTimes, 2, 2);
    page.fill();
    EXPECT_EQ(find<NumberEdit>(page, "EditOutTime1")->text(), "0");
    EXPECT_EQ(find<CharacterEdit>(page, "EditOutTime2")->text(), "0");
    // end(false) moves the cursor to the end without selecting, so the key below is appended to
    // the text.
    find<CharacterEdit>(page, "EditOutTime2")->end(false);
    QTest::keyClick(find<CharacterEdit>(page, "EditOutTime2"), Qt::Key_0);
    // Typing "0" after the "0" gives a stored PulseTime of 1, and the second field then reads "5".
    EXPECT_EQ(model.output(2).PulseTime, 1);
    EXPECT_EQ(find<CharacterEdit>(page, "EditOutTime2")->text(), "5");
}

TEST_F(OutputPagesTest, ControlMemoRefusesALeadingDigitAndCutsPastesToTen) {
    OutputSmsPage page(context, OutSmsControlSpec);
    select(KindOutputControlSms, 1, 1);
    page.fill();
    auto* memo = find<SmsMemo>(page, "Memo3");
    // A digit as the first character is refused. The memo stays empty and no edit is counted.
    QTest::keyClicks(memo, "1");
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_EQ(modified, 0);
    QTest::keyClicks(memo, "A1");
    EXPECT_EQ(model.output(1).OnText, "A1");

    // A 15-character text is cut to its first ten characters, both in the memo and in OnText. A
    // further key on the full memo is refused.
    memo->setPlainText("ABCDEFGHIJKLMNO");
    EXPECT_EQ(model.output(1).OnText, "ABCDEFGHIJ");
    EXPECT_EQ(memo->toPlainText(), "ABCDEFGHIJ");
    QTest::keyClicks(memo, "Z");
    EXPECT_EQ(model.output(1).OnText, "ABCDEFGHIJ");
    EXPECT_FALSE(find<QComboBox>(page, "BaseSMSCBox")->isEnabled());
}

TEST_F(OutputPagesTest, AnswerMemosHoldTwentyCharactersOfTheirOwnOutput) {
    model.output(3).OffAnswerText = "OFF";
    OutputSmsPage page(context, OutSmsAnswerSpec);
    select(KindOutputAnswerSms, 3, 3);
    page.fill();
    auto* memo = find<SmsMemo>(page, "Memo7");
    EXPECT_EQ(memo->toPlainText(), "OFF");
    // The line break is dropped and the joined text is cut to twenty characters, so "XYZ" is lost.
    // Output 1 stays empty, which shows the memo writes only to the selected output 3.
    memo->setPlainText("1234567890\n1234567890XYZ");
    EXPECT_EQ(model.output(3).OffAnswerText, "12345678901234567890");
    EXPECT_EQ(model.output(1).OffAnswerText, "");
    EXPECT_EQ(modified, 1);
}
