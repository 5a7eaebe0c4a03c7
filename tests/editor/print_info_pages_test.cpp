/*
 * Widget tests for the print-info pages. PrintFieldPage is built from a spec that decides its
 * field name, its character rules and the PrintInfo member it writes. CommentPage holds a
 * multi-line memo. Each test types or sets text and checks what PrintInfo stores.
 */
#include "editor/print_info_pages.h"

#include "dialogs/character_edit.h"

#include "page_test_support.h"

#include <QLineEdit>
#include <QTest>

using namespace skarvion;
using namespace skarvion::testing;

class PrintInfoPagesTest : public PageTest {};

TEST_F(PrintInfoPagesTest, SerialNumberKeepsItsLastFortyCharactersWithoutBlanks) {
    PrintFieldPage page(context, SerialNumberSpec);
    select(KindSerialNumber);
    page.fill();
    QLineEdit* field = page.field();
    EXPECT_EQ(field->objectName(), "Edit2");
    // Blanks around the serial number are stripped before it is stored: " A123 " becomes "A123".
    field->setText(QStringLiteral(" A123 "));
    EXPECT_EQ(model.PrintInfo.SerialNumber, "A123");
    EXPECT_EQ(modified, 1);

    // Forty characters fill the field. The key typed at the end then drops the first character, so
    // the last forty are kept. Qt::Key_X without Shift types a lowercase "x".
    const QString forty = QStringLiteral("0123456789").repeated(4);
    field->setText(forty);
    field->end(false);
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(field->text(), forty.mid(1) + QStringLiteral("x"));
    EXPECT_EQ(model.PrintInfo.SerialNumber, (forty.mid(1) + QStringLiteral("x")).toStdString());
}

TEST_F(PrintInfoPagesTest, RegistrationNumberIsStoredAsTyped) {
    PrintFieldPage page(context, SimRegNumberSpec);
    page.fill();
    page.field()->setText(QStringLiteral(" 77 "));
    // Unlike the serial number, the registration number keeps its surrounding blanks.
    EXPECT_EQ(model.PrintInfo.SimRegNumber, " 77 ");
}

TEST_F(PrintInfoPagesTest, SimPhoneFieldTakesDigitsAndPlusOnly) {
    PrintFieldPage page(context, SimPhoneNumberSpec);
    page.fill();
    auto* field = qobject_cast<CharacterEdit*>(page.field());
    ASSERT_NE(field, nullptr);
    // Spaces and brackets are dropped, so "+7 (900) 12" is stored as "+790012".
    field->setText(QStringLiteral("+7 (900) 12"));
    EXPECT_EQ(model.PrintInfo.SimPhoneNumber, "+790012");
    EXPECT_EQ(modified, 1);
}

TEST_F(PrintInfoPagesTest, CommentLinesComeBackWhenThePageIsShownAgain) {
    CommentPage page(context);
    page.fill();
    page.memo()->setPlainText(QStringLiteral("a\nb"));
    // Each line is stored followed by "\r", so "a\nb" becomes "a\rb\r".
    EXPECT_EQ(model.PrintInfo.ReportComment, "a\rb\r");
    EXPECT_EQ(modified, 1);
    // A second page built on the same model turns the stored "\r" breaks back into lines.
    CommentPage again(context);
    again.fill();
    EXPECT_EQ(again.memo()->toPlainText(), QStringLiteral("a\nb"));

    // A 350-character text is cut to 300 in the memo, and the stored comment gets its closing
    // "\r".
    page.memo()->setPlainText(QString(350, QLatin1Char('w')));
    EXPECT_EQ(page.memo()->toPlainText(), QString(300, QLatin1Char('w')));
    EXPECT_EQ(model.PrintInfo.ReportComment, std::string(300, 'w') + "\r");
    page.memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(page.memo(), Qt::Key_Q);
    EXPECT_EQ(page.memo()->toPlainText().size(), 300) << "a full comment refuses keys";
    // Backspace removes one character, and the model then holds 299 characters plus "\r".
    QTest::keyClick(page.memo(), Qt::Key_Backspace);
    EXPECT_EQ(model.PrintInfo.ReportComment, std::string(299, 'w') + "\r");
}
