/*
 * Drives the alarm, SMS and data channel pages against a model whose phone entries 2, 5 and 12 are
 * filled. A test selects a record, and fill() loads it into the widgets while correcting
 * references to empty or unlisted phone entries without counting an edit. Each user action on a
 * selector, check box, memo or contact ID field then writes the model and raises the modified
 * count. The choose helper stands in for a user picking a phone, because Qt emits activated only
 * for user choices, not for setCurrentIndex.
 */
#include "editor/channel_pages.h"

#include "dialogs/character_edit.h"
#include "editor/phone_selector.h"
#include "editor/sms_memo.h"
#include "model_fixtures.h"
#include "page_test_support.h"
#include "phone_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace skarvion;
using namespace skarvion::testing;

namespace {

// Chooses the item standing for `slot` as the user would.
void choose(PhoneSelector* selector, int slot) {
    // Searches the items for the one whose slot matches; if none does, the failure is recorded but
    // the test goes on.
    for (int i = 0; i < selector->count(); ++i) {
        if (selector->slotAt(i) != slot) continue;
        selector->setCurrentIndex(i);
        // The page reacts to activated, so the signal is emitted by hand after the index is set.
        emit selector->activated(i);
        return;
    }
    ADD_FAILURE() << "slot " << slot << " not listed";
}

} // namespace

class ChannelPagesTest : public PageTest {
  protected:
    // Only phone entries 2, 5 and 12 are filled; every other entry is empty.
    ChannelPagesTest() { model = ModelWithPhones({2, 5, 12}); }
};

TEST_F(ChannelPagesTest, AlarmListsTheFirstNineEntriesAndTheConditionFollowsThePhones) {
    AlarmChannelPage page(context);
    // Entry 12 lies outside the nine entries the first alarm selector lists, which here are only 2
    // and 5.
    model.input(2).AlarmPhones = {12, 0, 0};
    select(KindAlarm, 2);
    page.fill();
    auto* first = find<PhoneSelector>(page, "ALARMComboBox");
    EXPECT_EQ(first->count(), 2); // entries 2 and 5
    // fill replaced the unlisted 12 with 2, the first listed entry, and this correction did not
    // count as an edit.
    EXPECT_EQ(model.input(2).AlarmPhones[0], 2);
    // The AND/OR condition stays disabled while only the first alarm phone is set.
    EXPECT_FALSE(find<QWidget>(page, "PanelAL_AND_OR")->isEnabled());
    EXPECT_EQ(find<QLabel>(page, "ALARMOutLabel")->text(),
              QString::fromUtf8("ALARM настройки Вход 2"));

    // A third phone makes the condition apply, so the panel is enabled; this choice is the only
    // counted edit.
    choose(find<PhoneSelector>(page, "ALARMComboBox3"), 5);
    EXPECT_EQ(model.input(2).AlarmPhones[2], 5);
    EXPECT_TRUE(find<QWidget>(page, "PanelAL_AND_OR")->isEnabled());
    EXPECT_EQ(modified, 1);
}

TEST_F(ChannelPagesTest, SmsTextsPhonesAndTheInvertedRestoreBox) {
    SmsChannelPage page(context);
    // After fill the zero in the first slot takes entry 2, the empty entry 9 in the third slot
    // becomes 0, and 12 is kept.
    model.input(3).SmsPhones = {0, 12, 9}; // 9 names an empty entry
    model.input(3).SmsNoRestore = 0;
    select(KindSms, 3);
    page.fill();
    EXPECT_EQ(model.input(3).SmsPhones, (std::array<PhoneRef, 3>{2, 12, 0}));
    // The box is checked when SmsNoRestore is 0, so clicking it stores 1.
    EXPECT_TRUE(find<QCheckBox>(page, "SMSCBox")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(page, "Cbrus")->isHidden());

    find<QCheckBox>(page, "SMSCBox")->click();
    EXPECT_EQ(model.input(3).SmsNoRestore, 1);
    page.memo(0)->setPlainText(QStringLiteral("Door open"));
    EXPECT_EQ(model.input(3).AlarmText, "Door open");
    choose(find<PhoneSelector>(page, "SMSComboBox2"), 0);
    EXPECT_EQ(model.input(3).SmsPhones[1], 0);
    // Three edits: the box, the alarm text memo and the second phone cleared to none.
    EXPECT_EQ(modified, 3);
}

TEST_F(ChannelPagesTest, TheArmingRecordSwitchesItsTextsToEnglish) {
    SmsChannelPage page(context);
    // Only the arming record shows the language box, checked because its texts start in Russian.
    select(KindSms, ArmingRecord);
    page.fill();
    auto* russian = find<QCheckBox>(page, "Cbrus");
    EXPECT_FALSE(russian->isHidden());
    EXPECT_TRUE(russian->isChecked());
    // Unticking stores the English arming and disarming texts in the model and in the second memo.
    russian->click();
    EXPECT_EQ(model.arm().AlarmText, "ARMED");
    EXPECT_EQ(page.memo(1)->storedText(), "DISARMED");
    EXPECT_EQ(find<QCheckBox>(page, "SMSCBox")->text(),
              QString::fromUtf8("Блокировка отчета о снятии"));
}

TEST_F(ChannelPagesTest, ContactIdFieldsStoreUpperCaseAndMoveOn) {
    DataChannelPage page(context);
    // The page is shown and made active so that the move of focus between fields can be observed.
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    select(KindData, 1);
    page.fill();
    // Loading the record counts no edit.
    EXPECT_EQ(modified, 0);
    auto* code1 = find<CharacterEdit>(page, "DATACode1");
    EXPECT_EQ(code1->text(), "1");
    code1->setFocus();
    code1->selectAll();
    // The typed lowercase key is stored as upper-case B at offset 4 of the event code, and focus
    // moves to the next field.
    QTest::keyClick(code1, Qt::Key_B);
    EXPECT_EQ(model.input(1).EventCode.substr(4, 3), "B30");
    EXPECT_TRUE(find<CharacterEdit>(page, "DATACode2")->hasFocus());
    auto* lastField = find<CharacterEdit>(page, "DATAPart2");
    lastField->setText("7");
    EXPECT_EQ(model.input(1).EventCode, "1111B3000107");
    // Clearing the last field stores 0 in its place in the code, so the code keeps its length.
    lastField->setText(""); // an emptied field stores "0"
    EXPECT_EQ(model.input(1).EventCode, "1111B3000100");
    EXPECT_EQ(modified, 3);
}

// The arming record's contact ID is fixed: its object fields, the input box and the third selector
// are disabled.
TEST_F(ChannelPagesTest, DataOfTheArmingRecordKeepsItsContactIdFixed) {
    DataChannelPage page(context);
    model.arm().DataPhone2 = 9; // empty entry
    select(KindData, ArmingRecord);
    page.fill();
    EXPECT_FALSE(find<CharacterEdit>(page, "DATAObj1")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(page, "InpDATACBox")->isEnabled());
    EXPECT_FALSE(find<PhoneSelector>(page, "DATAComboBox3")->isEnabled());
    // fill cleared the reference to the empty entry 9.
    EXPECT_EQ(model.arm().DataPhone2, 0);
    choose(find<PhoneSelector>(page, "DATAComboBox"), 12);
    EXPECT_EQ(model.arm().DataPhone1, 12);
}
