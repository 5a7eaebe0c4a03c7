/*
 * Widget tests for the phone book page, which shows forty slots in a tree. SetUp installs a phone
 * asker and fills the page, so every test starts from a filled page. The tests cover asking for a
 * number, deleting through the page's action, copying and pasting through the system clipboard,
 * the scroll buttons with their progress bar, and the width of the usage column. Edits reach the
 * model only through the context, so the modified counter shows how many of them changed the
 * model.
 */
#include "editor/phone_book_page.h"

#include "editor/phone_list_scroll.h"
#include "editor/phone_list_view.h"
#include "model/windows1251.h"

#include "page_test_support.h"
#include "phone_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace skarvion;
using namespace skarvion::testing;

class PhoneBookPageTest : public PageTest {
  protected:
    void SetUp() override {
        // The asker records each question and returns the fixture's answer. An empty answer acts
        // as Cancel.
        page.setPhoneAsker([this](const PhoneQuestion& q) -> std::optional<Text> {
            questions.push_back(q);
            return answer;
        });
        // The phone book node carries no input or output numbers.
        select(KindPhoneBook);
        page.fill();
    }

    // Slots are numbered from 1 and tree rows from 0, so slot 5 is top-level item 4.
    QString rowText(int slot) { return tree()->topLevelItem(slot - 1)->text(0); }
    QTreeWidget* tree() { return page.phoneList()->list(); }

    PhoneBookPage page{context};
    std::optional<Text> answer;
    std::vector<PhoneQuestion> questions;
};

TEST_F(PhoneBookPageTest, ShowsFortySlotsWithTheEmptySlotText) {
    EXPECT_EQ(tree()->objectName(), "VirtualDrawTree4");
    EXPECT_EQ(tree()->topLevelItemCount(), 40);
    EXPECT_EQ(rowText(5), QString::fromUtf8("Телефон 5 - нет"));
    EXPECT_EQ(tree()->headerItem()->text(1), QString::fromUtf8("Использование"));
    EXPECT_EQ(page.phoneList()->selectedRow(), 0);
}

TEST_F(PhoneBookPageTest, EditStoresTheNumberAndMarksModified) {
    // The answer is given with spaces, and the test expects them stripped: "+7 912 000" is stored
    // as "+7912000".
    answer = "+7 912 000";
    page.phoneList()->selectRow(5);
    page.editSelected();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].required);
    EXPECT_EQ(model.phone(5).Number, "+7912000");
    EXPECT_EQ(rowText(5), "+7912000");
    // After the edit the test also expects input 1's first CLIP phone to refer to slot 5.
    EXPECT_EQ(model.input(1).ClipPhone1, 5);
    EXPECT_EQ(modified, 1);

    // A cancelled question leaves the model equal, so the counter stays at the one earlier edit.
    answer.reset(); // Cancel
    page.editSelected();
    EXPECT_EQ(modified, 1);
}

TEST_F(PhoneBookPageTest, DeleteKeyEmptiesTheRowAndRepairsReferences) {
    PutPhone(model, 2);
    PutPhone(model, 7);
    // Slot 7 is referenced twice. After deleting it, the test pins the repaired list: {7, 7, 2}
    // becomes {2, 0, 2}.
    model.input(2).SmsPhones = {7, 7, 2};
    page.fill();
    page.phoneList()->selectRow(7);
    tree()->setFocus();
    page.action("ActPhDelete")->trigger();
    EXPECT_TRUE(model.phone(7).Empty);
    EXPECT_EQ(rowText(7), QString::fromUtf8("Телефон 7 - нет"));
    EXPECT_EQ(model.input(2).SmsPhones, (std::array<PhoneRef, 3>{2, 0, 2}));
    EXPECT_EQ(modified, 1);
}

TEST_F(PhoneBookPageTest, CopyAndPasteGoThroughTheClipboard) {
    // PutPhone fills slot 1 with the number the clipboard is then expected to hold, "+79000001".
    PutPhone(model, 1);
    page.fill();
    page.phoneList()->selectRow(1);
    page.copySelected();
    EXPECT_EQ(QApplication::clipboard()->text(), "+79000001");

    // Only digits survive the paste here: "8 (916) 123-45" becomes "891612345". The slot is also
    // marked as no longer empty.
    QApplication::clipboard()->setText("8 (916) 123-45");
    page.phoneList()->selectRow(9);
    page.pasteToSelected();
    EXPECT_EQ(model.phone(9).Number, "891612345");
    EXPECT_FALSE(model.phone(9).Empty);
    EXPECT_EQ(modified, 1);
}

TEST_F(PhoneBookPageTest, ScrollButtonsMoveTheBar) {
    QProgressBar* bar = page.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    // With the top row at 0 the bar starts full, at 30.
    EXPECT_EQ(bar->value(), 30);
    page.resize(400, page.minimumSizeHint().height());
    page.show();
    // At its smallest the list shows eight rows, or more where the arrow
    // buttons beside it are taller; the bar's steps follow the rows shown
    // (their numbers are pinned in phone_list_scroll_test).
    const int rows = page.phoneList()->visibleRows();
    ASSERT_GE(rows, 8);
    // One click on SpeedButton4 moves the top row down by two, from 0 to 2. SpeedButton2 below
    // moves it back up by one.
    QTest::mouseClick(page.findChild<QToolButton*>("SpeedButton4"), Qt::LeftButton);
    EXPECT_EQ(page.phoneList()->topRow(), 2);
    EXPECT_EQ(bar->value(), PhoneListBarPosition(2, 40, 0, PhoneListBarMaximum, rows));
    if (rows == 8) {
        EXPECT_EQ(bar->value(), 28); // 30 - 3 * 30 / 32
    }
    QTest::mouseClick(page.findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(page.phoneList()->topRow(), 1);
    // fill scrolls the list back to the top and resets the bar to 30.
    page.fill();
    EXPECT_EQ(page.phoneList()->topRow(), 0);
    EXPECT_EQ(bar->value(), 30);
}

// A taller window shows more of the phone book; the buttons still stop with
// the last row at the bottom and the bar at its end.
TEST_F(PhoneBookPageTest, ATallerPageShowsMoreRows) {
    page.resize(600, 900);
    page.show();
    QApplication::processEvents();
    const int visible = page.phoneList()->visibleRows();
    EXPECT_GT(visible, 16);
    // Twenty clicks of two rows each cover all forty rows. The top row therefore comes to rest
    // where the last row sits at the bottom: 40 minus the visible rows.
    for (int click = 0; click < 20; ++click)
        QTest::mouseClick(page.findChild<QToolButton*>("SpeedButton4"), Qt::LeftButton);
    EXPECT_EQ(page.phoneList()->topRow(), 40 - visible);
    EXPECT_EQ(page.findChild<QProgressBar*>("ProgressBar1")->value(), 0);
}

TEST_F(PhoneBookPageTest, UsageColumnHoldsAllFourIconsUnderAShortHeading) {
    // The column must fit an entry used by all four channels, whatever
    // the rows in view show and however short the heading is.
    tree()->headerItem()->setText(1, QStringLiteral("Used by"));
    page.resize(800, 600);
    page.show();
    QApplication::processEvents();
    // Four 16-pixel icons with three 5-pixel gaps need 64 + 15 = 79 pixels. The section must be at
    // least 81 wide.
    const int fourIcons = 4 * 16 + 3 * 5;
    EXPECT_GE(tree()->header()->sectionSize(1), fourIcons + 2);
}
