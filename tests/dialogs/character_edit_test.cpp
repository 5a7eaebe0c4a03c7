/*
 * Exercises CharacterEdit, a text field whose accepted characters are set by setCharString and
 * whose length by setCharCount, through typed keys, pasting and setters. Each test reads the text
 * and caret and, through a QSignalSpy on changed, the texts the field reported; reported()
 * collects the first argument of each emission in order. The cases pin down upper-casing, refused
 * keys, scrolling at a full field's end, overwriting inside it, a never-empty field, filtered
 * paste, cutting on a shorter count and silencing with setBlockChang.
 */
#include "dialogs/character_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

class CharacterEditTest : public ::testing::Test {
  protected:
    QStringList reported() const {
        QStringList texts;
        for (const QList<QVariant>& arguments : spy)
            texts.push_back(arguments.at(0).toString());
        return texts;
    }

    CharacterEdit field;
    QSignalSpy spy{&field, &CharacterEdit::changed};
};

TEST_F(CharacterEditTest, LowerCaseLetterEntersUpperCase) {
    QTest::keyClick(&field, 'b');
    EXPECT_EQ(field.text(), "B");
    EXPECT_EQ(reported(), QStringList{"B"});
}

TEST_F(CharacterEditTest, RefusedKeyReportsUnchangedText) {
    field.setText("1");
    // Clears the emission caused by setText so that only the key's own report counts; the refused
    // E still emits changed, with the unchanged text.
    spy.clear();
    QTest::keyClick(&field, 'E');
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(reported(), QStringList{"1"});
}

TEST_F(CharacterEditTest, HalfSecondDigitScrollsAtEnd) {
    field.setCharString("05");
    field.setCharCount(1);
    field.setText("0");
    field.setCursorPosition(1);
    // One place and the caret after the 0: typing 5 pushes the 0 out instead of being refused, and
    // the caret stays at 1.
    QTest::keyClick(&field, '5');
    EXPECT_EQ(field.text(), "5");
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST_F(CharacterEditTest, FullPinOverwritesInsideAndScrollsAtEnd) {
    field.setCharString("1234567890");
    field.setCharCount(4);
    // Five digits into four places: the fifth pushes out the first, so 12345 leaves 2345.
    QTest::keyClicks(&field, "12345");
    EXPECT_EQ(field.text(), "2345");
    field.setCursorPosition(1);
    // Inside the text each key overwrites: from caret 1, the two 9s replace 3 and 4, giving 2995
    // with the caret at 3.
    QTest::keyClicks(&field, "99");
    EXPECT_EQ(field.text(), "2995");
    EXPECT_EQ(field.cursorPosition(), 3);
}

TEST_F(CharacterEditTest, NotSpaceFieldNeverBecomesEmpty) {
    field.setCharString("05");
    field.setCharCount(1);
    field.setNotSpace(true);
    // Turning setNotSpace on fills the empty field with the first accepted character, 0; later
    // Backspace and Delete over the whole text bring back 0 instead of emptying it.
    EXPECT_EQ(field.text(), "0");

    field.setText("5");
    field.setCursorPosition(1);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "0");
    EXPECT_EQ(field.cursorPosition(), 1);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "0");
}

TEST_F(CharacterEditTest, PastedTextIsFiltered) {
    field.setCharString("1234567890+");
    field.setCharCount(31);
    // Only characters in the set survive: spaces, brackets and dashes go, leaving 12 characters,
    // well within the count of 31.
    QApplication::clipboard()->setText("+7 (912) 555-01-02");
    spy.clear();
    field.paste();
    EXPECT_EQ(field.text(), "+79125550102");
    EXPECT_EQ(reported(), QStringList{"+79125550102"});
}

TEST_F(CharacterEditTest, ShorterCountCutsTextAndKeepsCaret) {
    field.setCharString("1234567890");
    field.setCharCount(6);
    field.setText("123456");
    field.setCursorPosition(2);
    // Cutting from six to four keeps the caret at 2, which still lies inside the text.
    field.setCharCount(4);
    EXPECT_EQ(field.text(), "1234");
    EXPECT_EQ(field.cursorPosition(), 2);
}

TEST_F(CharacterEditTest, InputUpperCaseUpperCasesCurrentText) {
    field.setCharString("abcABC");
    field.setCharCount(4);
    field.setText("abC");
    field.setInputUpperCase(true);
    EXPECT_EQ(field.text(), "ABC");
}

TEST_F(CharacterEditTest, BlockChangSilencesTypingAndNormalising) {
    field.setBlockChang(true);
    QTest::keyClicks(&field, "1e");
    field.setText("ABCD");
    // The text is still normalised, ABCD to AB here, yet with setBlockChang on no changed signal
    // reaches the spy.
    EXPECT_EQ(field.text(), "AB");
    EXPECT_TRUE(reported().empty());
}

// Needs a real, active window so that focus can move; moving it from first to second emits focused
// once on each field, the one losing focus and the one gaining it.
TEST(EditFocus, FocusChangeReportsOnceForEachField) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new CharacterEdit(&window);
    auto* second = new CharacterEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());

    QSignalSpy firstFocus(first, &CharacterEdit::focused);
    QSignalSpy secondFocus(second, &CharacterEdit::focused);
    second->setFocus();
    EXPECT_EQ(firstFocus.count(), 1);
    EXPECT_EQ(secondFocus.count(), 1);
}

} // namespace
