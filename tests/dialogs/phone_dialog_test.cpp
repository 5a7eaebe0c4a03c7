/*
 * Checks PhoneDialog shown without blocking through prepare and show, reaching its buttons by
 * object name and its field through phoneField. In strict mode the dialog cannot be left without a
 * usable number: OK needs more than "+" and one digit, and Cancel, the close button and Escape are
 * shut off while the number shown was empty. Outside strict mode both buttons and every way out
 * work. askPhoneNumber is tested last through its modal run, driven by a timer that fires once the
 * event loop starts.
 */
#include "dialogs/phone_dialog.h"

#include "dialogs/character_edit.h"
#include "locale/language_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

class PhoneDialogTest : public ::testing::Test {
  protected:
    // Shows the dialog without blocking, prepared for one phone.
    void showFor(const QString& number, bool strict) {
        // One dialog is prepared again for each show; the tests reject it between shows.
        dialog.prepare(texts, number, strict);
        dialog.show();
    }

    // The buttons are found by object name, so renaming them in the dialog breaks these lookups.
    QPushButton* ok() { return dialog.findChild<QPushButton*>("OKBtn"); }
    QPushButton* cancel() { return dialog.findChild<QPushButton*>("CancelBtn"); }
    CharacterEdit* field() { return dialog.phoneField(); }

    LanguageTexts texts;
    PhoneDialog dialog;
};

TEST_F(PhoneDialogTest, StrictEmptyEntryCannotBeLeftWithoutANumber) {
    showFor("", true);
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_FALSE(cancel()->isEnabled());
    // The close button is taken off the title bar too, so only OK leads out.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QTest::keyClick(field(), Qt::Key_Escape);
    dialog.close();
    dialog.reject();
    // Escape, close and reject all leave the dialog open while it is strict and empty.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PhoneDialogTest, StrictOkNeedsMoreThanPlusAndOneDigit) {
    showFor("", true);
    const struct {
        const char* key;
        bool ok;
    } steps[] = {{"+", false}, {"7", false}, {"9", true}};
    for (const auto& step : steps) {
        QTest::keyClicks(field(), step.key);
        EXPECT_EQ(ok()->isEnabled(), step.ok) << field()->text().toStdString();
    }
    field()->selectAll();
    QTest::keyClicks(field(), "12");
    // "12" replaces the selection; two digits without a plus are enough.
    EXPECT_TRUE(ok()->isEnabled());
    QTest::keyClick(field(), Qt::Key_Backspace);
    // Backspace leaves "1", one digit, which is too short again.
    EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(PhoneDialogTest, StrictShowOfTooShortNumberKeepsOkDisabled) {
    // Shown loosely first, then strictly with the same short number: OK follows the strict rule,
    // yet Cancel stays enabled because the number shown was not empty.
    showFor("5", false);
    dialog.reject();
    showFor("5", true);
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(cancel()->isEnabled());
}

TEST_F(PhoneDialogTest, StrictEntryThatHeldANumberCanBeCancelled) {
    // Because a number was held before, leaving the entry keeps it, so Cancel is allowed.
    showFor("+79121234567", true);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(cancel()->isEnabled());
    QTest::mouseClick(cancel(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PhoneDialogTest, OutsideStrictModeEverythingIsAllowed) {
    showFor("", false);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(cancel()->isEnabled());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PhoneDialogTest, EnterClosesWithOkOnlyWhenOkIsEnabled) {
    showFor("", true);
    QTest::keyClicks(field(), "+7");
    // Return does nothing while OK is disabled; once "9" enables it, Return accepts with "+79".
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(field(), "9");
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.phoneNumber(), "+79");
}

TEST_F(PhoneDialogTest, LabelAsksToEnterOrToEditTheNumber) {
    showFor("", false);
    auto* label = dialog.findChild<QLabel*>("LabelPhone");
    EXPECT_EQ(dialog.windowTitle(), uiText(texts, "F7_EPHON_CAPTION"));
    EXPECT_EQ(label->text(), uiText(texts, "F7_EPHON_ENT_PHON"));
    dialog.reject();
    showFor("123", false);
    // A non-empty number switches the label to the editing text and arrives selected, so typing
    // replaces it.
    EXPECT_EQ(label->text(), uiText(texts, "F7_EPHON_EDT_PHON"));
    EXPECT_EQ(field()->text(), "123");
    EXPECT_EQ(field()->selectedText(), "123");
}

TEST_F(PhoneDialogTest, FieldTakesDigitsAndPlusUpTo31) {
    showFor("", false);
    // Spaces, brackets and letters are dropped as they are typed; only "+" and digits remain.
    QTest::keyClicks(field(), "+7 (912) abc");
    EXPECT_EQ(field()->text(), "+7912");
    field()->setText(QString(40, u'5'));
    // setText is cut too: 40 fives become 31.
    EXPECT_EQ(field()->text().size(), 31);
}

TEST_F(PhoneDialogTest, AskPhoneNumberGivesTheNumberOnlyOnOk) {
    // askPhoneNumber blocks in its own loop, so the typing and the click are queued to run inside
    // it; a 0 ms timer fires once that loop starts.
    QTimer::singleShot(0, &dialog, [this] {
        QTest::keyClicks(field(), "5551234");
        QTest::mouseClick(ok(), Qt::LeftButton);
    });
    EXPECT_EQ(askPhoneNumber(dialog, texts, "", true), std::optional<QString>("5551234"));

    QTimer::singleShot(0, &dialog, [this] {
        QTest::keyClicks(field(), "9");
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    // Cancel gives nullopt even though the field was changed from "5551234".
    EXPECT_EQ(askPhoneNumber(dialog, texts, "5551234", true), std::nullopt);
}

} // namespace
