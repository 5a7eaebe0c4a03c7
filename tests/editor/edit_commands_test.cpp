/*
 * Tests EditCommands, which keeps cut, copy, paste and delete actions in step with the focused
 * widget and applies them to it. A shown window holds an input time page, the phone book page and
 * a plain line edit that the commands ignore. The commands follow the selection and the clipboard
 * on a timer that runs only while a page field has focus, so tests wait two intervals or poll
 * before checking the actions. Triggering an action edits the field through its own rules, and the
 * page writes the model and counts one edit.
 */
#include "editor/edit_commands.h"

#include "dialogs/character_edit.h"
#include "dialogs/number_edit.h"
#include "editor/phone_book_page.h"
#include "editor/phone_list_view.h"
#include "editor/time_page.h"

#include "page_test_support.h"
#include "phone_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace skarvion;
using namespace skarvion::testing;

// The time page and the phone book beside the commands, in a shown window.
class EditCommandsTest : public PageTest {
  protected:
    EditCommandsTest() {
        // The pages become children of the window through its layout, which then owns them.
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(timePage);
        layout->addWidget(phonePage);
        layout->addWidget(other);
        // The input time record must be selected before the pages load.
        select(KindInputTime, 2);
        timePage->fill();
        phonePage->fill();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The timer flag is part of the state, so tests also see that polling stops once focus leaves
    // the page fields.
    EditCommandStates states() const {
        return {cut.isEnabled(), copy.isEnabled(), paste.isEnabled(), remove.isEnabled(),
                commands.timer()->isActive()};
    }

    template <typename Field> Field* field(const char* name) {
        auto* f = timePage->findChild<Field*>(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    QAction cut, copy, paste, remove;
    // The actions are given in the order cut, copy, paste, delete.
    EditCommands commands{{&cut, &copy, &paste, &remove}};
    QWidget window;
    InputTimePage* timePage = new InputTimePage(context);
    PhoneBookPage* phonePage = new PhoneBookPage(context);
    QLineEdit* other = new QLineEdit(QStringLiteral("12"));
};

TEST_F(EditCommandsTest, DelayFieldsEnableTheCommandsOnlyWhileFocused) {
    QApplication::clipboard()->setText(QStringLiteral("3"));
    other->setFocus();
    // A plain line edit outside the pages leaves every action disabled and the timer stopped.
    EXPECT_EQ(states(), EditCommandStates{});
    auto* tenths = field<CharacterEdit>("EditReactinTime2");
    tenths->setFocus();
    tenths->deselect();
    // With no selection only paste is enabled, as the clipboard holds text.
    EXPECT_EQ(states(), (EditCommandStates{false, false, true, false, true}));
    tenths->selectAll();
    // The selection is picked up only on a timer tick, hence the wait of two intervals.
    QTest::qWait(2 * EditCommands::TimerInterval);
    EXPECT_EQ(states(), (EditCommandStates{true, true, true, true, true}));

    QApplication::clipboard()->clear();
    QTest::qWait(2 * EditCommands::TimerInterval);
    EXPECT_FALSE(paste.isEnabled()) << "the timer follows the clipboard";

    other->setFocus();
    EXPECT_EQ(states(), EditCommandStates{});
}

TEST_F(EditCommandsTest, DeleteZeroesTheHalfSecondAndEmptiesTheSeconds) {
    // 7 half-seconds is 3.5 s, shown as 3 and 5.
    model.input(2).ReactionTime = 7; // 3.5 s
    timePage->fill();
    auto* tenths = field<CharacterEdit>("EditReactinTime2");
    tenths->setFocus();
    tenths->selectAll();
    QTest::qWait(2 * EditCommands::TimerInterval);
    ASSERT_TRUE(remove.isEnabled());
    remove.trigger();
    // Deleting the tenths leaves 0, so the delay drops to 3.0 s, that is 6.
    EXPECT_EQ(tenths->text(), "0");
    EXPECT_EQ(model.input(2).ReactionTime, 6);

    auto* whole = field<NumberEdit>("EditReactinTime1");
    whole->setFocus();
    whole->setSelection(0, 1);
    QTest::qWait(2 * EditCommands::TimerInterval);
    remove.trigger();
    EXPECT_EQ(whole->number(), 0);
    // Clearing the whole seconds would give 0, but the delay is raised to its minimum of one
    // half-second.
    EXPECT_EQ(model.input(2).ReactionTime, 1) << "delays keep at least half a second";
    EXPECT_EQ(modified, 2) << "each Delete is one edit of its field";
}

TEST_F(EditCommandsTest, CutAndPasteGoThroughTheClipboardAndTheFieldsRules) {
    // 24 half-seconds shows 12 in the whole-second field.
    model.input(2).RestoreTime = 2 * 12; // 12 s
    timePage->fill();
    auto* whole = field<NumberEdit>("EditReturnTime1");
    whole->setFocus();
    // The field selects all once it has the focus; a window activated late
    // delivers the focus late, so the test waits for it before selecting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return whole->hasFocus() && whole->hasSelectedText(); }));
    whole->setSelection(0, 1);
    // The commands follow the selection on their timer, which a loaded
    // machine runs late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cut.isEnabled(); }));
    cut.trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "1");
    EXPECT_EQ(whole->text(), "2");
    // Cutting the leading 1 leaves 2 seconds, 4 half-seconds, and puts 1 on the clipboard.
    EXPECT_EQ(model.input(2).RestoreTime, 4);
    whole->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("5x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return paste.isEnabled(); }));
    paste.trigger();
    // The x is dropped by the field, so pasting 5x after the 2 gives 25, that is 50 half-seconds.
    EXPECT_EQ(whole->text(), "25");
    EXPECT_EQ(whole->cursorPosition(), 1) << "the caret returns to where it was";
    EXPECT_EQ(model.input(2).RestoreTime, 50);
    EXPECT_EQ(modified, 2);
}

TEST_F(EditCommandsTest, PhoneListCommandsActOnTheSelectedEntry) {
    // PutPhone fills entry 4, whose number is then copied.
    PutPhone(model, 4);
    phonePage->fill();
    QTreeWidget* list = phonePage->phoneList()->list();
    list->setFocus();
    phonePage->phoneList()->selectRow(4);
    EXPECT_EQ(commands.target(), list);
    EXPECT_TRUE(copy.isEnabled());
    copy.trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "+79000004");
    // Delete empties the selected phone book entry.
    remove.trigger();
    EXPECT_TRUE(model.phone(4).Empty);
    other->setFocus();
    EXPECT_EQ(states(), EditCommandStates{});
}
