/*
 * Drives a NumberEdit through real key clicks, paste and its setters, watching both its text and
 * the values its changed signal sends. Every test starts from the fixture's field: three digits, 0
 * to 127, showing 0, with the cursor after the digit and the spy cleared, so only the test's own
 * steps are reported. The cases cover replacing the lone zero, scrolling once the field is full,
 * clamping to the bounds by every way in, refused keys, the blocked signal, read-only mode and the
 * arrow and Enter signals.
 */
#include "dialogs/number_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace skarvion;

namespace {

class NumberEditTest : public ::testing::Test {
  protected:
    // A whole-seconds delay field: 0..127, three digits, showing 0.
    void SetUp() override {
        field.setNumberCount(3);
        field.setMaxNumber(127);
        field.setMinNumber(0);
        field.setNumber(0);
        // The cursor after the "0" means the first digit typed replaces the zero.
        field.setCursorPosition(1);
        // Cleared because the setters above may already have sent changed.
        spy.clear();
    }

    // The values reported since the spy was made.
    std::vector<int> reported() const {
        std::vector<int> values;
        // Each recorded signal is a list of its arguments, and the first is the new number.
        for (const QList<QVariant>& arguments : spy)
            values.push_back(arguments.at(0).toInt());
        return values;
    }

    NumberEdit field;
    // The spy is declared after field, so it is built after the field it watches, as members are
    // built in declaration order.
    QSignalSpy spy{&field, &NumberEdit::changed};
};

TEST_F(NumberEditTest, TypedDigitsReplaceZeroThenScrollWhenFull) {
    // Raised to 999 so the scrolling below is not clamped at 127.
    field.setMaxNumber(999);
    QTest::keyClicks(&field, "7");
    EXPECT_EQ(field.text(), "7");
    field.setNumber(0);
    field.setCursorPosition(1);
    spy.clear();

    QTest::keyClicks(&field, "1234");
    // Once three digits are full, each new digit drops the leftmost: 123 plus 4 gives 234, so the
    // reports are 1, 12, 123, 234.
    EXPECT_EQ(field.text(), "234");
    EXPECT_EQ(field.cursorPosition(), 3);
    EXPECT_EQ(reported(), (std::vector<int>{1, 12, 123, 234}));
}

TEST_F(NumberEditTest, ValueOverMaximumIsShownAndReportedClamped) {
    QTest::keyClicks(&field, "12");
    spy.clear();
    // "12" plus "9" would make 129, which is over 127, so the field shows and reports 127.
    QTest::keyClick(&field, '9');
    EXPECT_EQ(field.text(), "127");
    EXPECT_EQ(field.number(), 127);
    EXPECT_EQ(reported(), std::vector<int>{127});
}

TEST_F(NumberEditTest, PastedTextIsClampedAndReportedOnce) {
    QApplication::clipboard()->setText("500");
    field.selectAll();
    spy.clear();
    // The whole pasted text is reported with one signal, not one per character.
    field.paste();
    EXPECT_EQ(field.text(), "127");
    EXPECT_EQ(reported(), std::vector<int>{127});
}

TEST_F(NumberEditTest, DeletingEveryDigitLeavesMinimum) {
    field.setNumber(95);
    field.selectAll();
    // An emptied field falls back to the minimum: 0 here, and 1 once the minimum is raised.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "0");

    field.setMinNumber(1);
    field.setNumber(95);
    field.selectAll();
    spy.clear();
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(reported(), std::vector<int>{1});
}

TEST_F(NumberEditTest, RefusedKeysChangeAndReportNothing) {
    field.setNumber(12);
    spy.clear();
    // Letters, dot, minus and space are all refused, so the text stays "12" and nothing is
    // reported.
    QTest::keyClicks(&field, "a.- ");
    EXPECT_EQ(field.text(), "12");
    EXPECT_TRUE(reported().empty());
}

TEST_F(NumberEditTest, SettingNumberCutsToDigitCount) {
    field.setMaxNumber(999);
    // 4567 has four digits; setting keeps the first three, 456, whereas typing keeps the last
    // ones.
    field.setNumber(4567);
    EXPECT_EQ(field.text(), "456");
    EXPECT_EQ(field.number(), 456);
}

TEST_F(NumberEditTest, BlockChangSilencesTypingAndNormalising) {
    // Blocking keeps the clamping, 999 still becomes 127, but no changed signal is sent.
    field.setBlockChang(true);
    QTest::keyClicks(&field, "45");
    field.setText("999");
    EXPECT_EQ(field.text(), "127");
    EXPECT_TRUE(reported().empty());
}

TEST_F(NumberEditTest, ReadOnlyFieldIgnoresTyping) {
    field.setReadOnly(true);
    QTest::keyClicks(&field, "45");
    // Backspace is ignored as well, so the text stays "0".
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "0");
}

TEST_F(NumberEditTest, EnterAndArrowKeysAreReported) {
    QSignalSpy enter(&field, &NumberEdit::pressEnter);
    QSignalSpy left(&field, &NumberEdit::leftKeyPressed);
    QSignalSpy right(&field, &NumberEdit::rightKeyPressed);
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClick(&field, Qt::Key_Right);
    // The second Right is reported even though the cursor, already after the only digit, stays at
    // 1.
    QTest::keyClick(&field, Qt::Key_Right);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 2);
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST_F(NumberEditTest, NarrowerBoundsApplyToTheShownValue) {
    field.setNumber(100);
    // The lower maximum clamps the shown 100 to 16; cutting the field to one digit then keeps its
    // first digit, "1".
    field.setMaxNumber(16);
    EXPECT_EQ(field.text(), "16");
    field.setNumberCount(1);
    EXPECT_EQ(field.text(), "1");
}

} // namespace
