/*
 * Checks that an UpDown bound to a NumberEdit steps the field's number by one for each arrow click
 * or Up/Down key, stays within the field's bounds, and steps from text just typed into the field.
 */
#include "dialogs/up_down.h"

#include "dialogs/number_edit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

class UpDownTest : public ::testing::Test {
  protected:
    // A recent-files count: 1..10, two digits.
    void SetUp() override {
        field.setNumberCount(2);
        field.setMaxNumber(10);
        field.setMinNumber(1);
        field.setNumber(9);
        // The bounds are set before the associate is attached, so the fixture starts at 9 inside
        // 1..10.
        upDown.setAssociate(&field);
    }

    QToolButton* button(const char* name) { return upDown.findChild<QToolButton*>(name); }

    NumberEdit field;
    UpDown upDown;
};

TEST_F(UpDownTest, ArrowsStepTheFieldWithinItsBounds) {
    QSignalSpy clicked(&upDown, &UpDown::clicked);
    QTest::mouseClick(button("UpButton"), Qt::LeftButton);
    // The field goes 9 to 10 and then stays at 10, the maximum, yet both clicks emit clicked, the
    // second carrying 10.
    QTest::mouseClick(button("UpButton"), Qt::LeftButton);
    EXPECT_EQ(field.number(), 10);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 10);

    field.setNumber(2);
    // Three Down clicks from 2 give 1, 1, 1: the minimum holds.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(button("DownButton"), Qt::LeftButton);
    EXPECT_EQ(field.number(), 1);
}

TEST_F(UpDownTest, StepsFromWhatWasTypedIntoTheField) {
    field.selectAll();
    QTest::keyClicks(&field, "4");
    // The Up key steps from the typed 4, not from the 9 the fixture set, giving 5; two Down keys
    // then give 3.
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "5");
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.text(), "3");
}

} // namespace
