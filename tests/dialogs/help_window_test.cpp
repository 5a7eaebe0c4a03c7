/*
 * Checks HelpWindow against the English manual under SKARVION_MANUAL_SOURCE_DIR: jumping to
 * anchors, heading formatting, the contents tree, search, and the message for a folder without a
 * manual. SetUp loads that folder and keeps the window low, so that a heading can be scrolled to
 * the top of the view. The helpers inspect the browser's QTextDocument directly: headingWith finds
 * the first heading block whose fragments name the anchor, and shownAtTop compares that block's
 * layout position with the vertical scroll bar. Contents items and search results are activated by
 * emitting itemActivated, and shownFile then tells which chapter the browser went to.
 */
#include "dialogs/help_window.h"

#include "locale/language_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

const QString EnglishManual = QDir(QStringLiteral(SKARVION_MANUAL_SOURCE_DIR)).filePath("en");

class HelpWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.setManualFolder(EnglishManual);
        ASSERT_FALSE(window.manual().isEmpty());
        window.resize(900, 400); // low, so that a section can be scrolled to the top
    }

    // The block is where a link to it leads: at the top of the view, or in
    // view when the text ends too soon to scroll it to the top.
    ::testing::AssertionResult shownAtTop(const QTextBlock& block) {
        // Lets pending layout and scrolling finish, so that the positions read below reflect the
        // latest jump.
        QApplication::processEvents();
        HelpBrowser* browser = window.browser();
        // The block's top in document coordinates, which is compared directly with the scroll
        // bar's value.
        const int top =
            static_cast<int>(browser->document()->documentLayout()->blockBoundingRect(block).top());
        const QScrollBar* bar = browser->verticalScrollBar();
        const int viewHeight = browser->viewport()->height();
        if (top == bar->value()) return ::testing::AssertionSuccess();
        // The second accepted case: the view is scrolled as far as it goes and the block lies
        // inside it, e.g. with maximum 1200 and view height 350, a heading at 1300 passes.
        if (bar->value() == bar->maximum() && top > bar->value() && top < bar->value() + viewHeight)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "\"" << block.text().toStdString() << "\" at " << top << ", view at "
               << bar->value() << " of " << bar->maximum();
    }

    // The heading block that holds an anchor.
    QTextBlock headingWith(const QString& anchor) const {
        for (QTextBlock b = window.browser()->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() > 0 && holdsAnchor(b, anchor)) return b;
        // An invalid block when no heading holds the anchor; callers check isValid before using
        // it.
        return {};
    }

    static bool holdsAnchor(const QTextBlock& block, const QString& anchor) {
        // Anchor names sit on character formats, so every fragment of the block is searched, not
        // only its first.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return true;
        return false;
    }

    QString shownFile() const {
        // Only the file name, without folder or fragment, e.g. inputs.md, as the cases list it.
        return window.browser()->source().adjusted(QUrl::RemoveFragment).fileName();
    }

    LanguageTexts texts;
    HelpWindow window{texts};
};

TEST_F(HelpWindowTest, AnAnchorOpensItsChapterWithItsHeadingAtTheTop) {
    const struct {
        const char* anchor;
        const char* file;
    } cases[] = {
        {"input-3-time", "inputs.md"},
        {"panel-sms", "work-mode.md"},
        {"gsm-level", "tests.md"},
        {"f2-device-n-link", "troubleshooting.md"},
    };
    // Each case checks three things: the jump succeeds, the right chapter file is loaded, and its
    // heading ends up at the top of the view.
    for (const auto& c : cases) {
        ASSERT_TRUE(window.showAnchor(c.anchor)) << c.anchor;
        EXPECT_EQ(shownFile(), c.file) << c.anchor;
        const QTextBlock heading = headingWith(c.anchor);
        ASSERT_TRUE(heading.isValid()) << c.anchor;
        EXPECT_TRUE(shownAtTop(heading)) << c.anchor;
    }
}

TEST_F(HelpWindowTest, HeadingsKeepTheirFontAroundAnchors) {
    ASSERT_TRUE(window.showAnchor("input-2-signal"));
    int headings = 0;
    for (QTextBlock block = window.browser()->document()->begin(); block.isValid();
         block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        ++headings;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            EXPECT_EQ(format.fontWeight(), QFont::Bold) << block.text().toStdString();
            // The expected size adjustment falls with depth: level 1 gives 3, level 2 gives 2,
            // level 3 gives 1; every fragment, including those around an anchor, must keep it and
            // the bold weight.
            EXPECT_EQ(format.property(QTextFormat::FontSizeAdjustment).toInt(), 4 - level)
                << block.text().toStdString();
        }
    }
    // More than five headings keeps the loop from passing on a page with almost none.
    EXPECT_GT(headings, 5);
}

TEST_F(HelpWindowTest, AnUnknownAnchorShowsTheContentsPage) {
    EXPECT_FALSE(window.showAnchor("no-such-section"));
    EXPECT_EQ(shownFile(), "index.md");
}

TEST_F(HelpWindowTest, TheContentsListOpensChaptersAndSections) {
    auto* contents = window.findChild<QTreeWidget*>("HelpContents");
    ASSERT_EQ(contents->topLevelItemCount(),
              static_cast<int>(window.manual().chapters().size()) - 1);
    // The last top-level item, which in this manual is Troubleshooting.
    QTreeWidgetItem* troubleshooting = contents->topLevelItem(contents->topLevelItemCount() - 1);
    EXPECT_EQ(troubleshooting->text(0), "Troubleshooting");
    QTreeWidgetItem* portOpen = nullptr;
    for (int i = 0; i < troubleshooting->childCount(); ++i)
        if (troubleshooting->child(i)->text(0) == "The port does not open")
            portOpen = troubleshooting->child(i);
    ASSERT_NE(portOpen, nullptr);
    // Emitting itemActivated stands for the user's activation; the window must open the chapter
    // and scroll the section's heading to the top.
    emit contents->itemActivated(portOpen, 0);
    EXPECT_EQ(shownFile(), "troubleshooting.md");
    EXPECT_TRUE(shownAtTop(headingWith("port-open")));

    // Following a link, the list shows the chapter the browser went to.
    ASSERT_TRUE(window.showAnchor("gsm-level"));
    // After showAnchor, the tree's current item moves to the chapter that holds gsm-level and is
    // expanded.
    ASSERT_NE(contents->currentItem(), nullptr);
    EXPECT_EQ(contents->currentItem()->text(0),
              "Tests: supply voltage, GSM network, periodic test");
    EXPECT_TRUE(contents->currentItem()->isExpanded());
}

TEST_F(HelpWindowTest, SearchListsSectionsAndOpensThem) {
    auto* field = window.findChild<QLineEdit*>("HelpSearchField");
    auto* results = window.findChild<QListWidget*>("HelpSearchResults");
    field->setText("brltty CH340");
    // Return in the field runs the search; exactly one section matches, listed as chapter ›
    // section.
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(),
              QString::fromUtf8(
                  "Getting started \u203A The adapter disappears after a few seconds (brltty)"));
    emit results->itemActivated(results->item(0));
    EXPECT_EQ(shownFile(), "getting-started.md");
    // The opened section has the search term selected in the browser; compared in lower case
    // because the found text may differ in case.
    EXPECT_EQ(window.browser()->textCursor().selectedText().toLower(), "brltty");

    field->setText("xylophone");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(results->count(), 1);
    // With no match, the list holds one disabled item with the not-found text in the built-in
    // language, as no language file was applied.
    EXPECT_EQ(results->item(0)->text(), QString::fromUtf8("Ничего не найдено"));
    EXPECT_FALSE(results->item(0)->flags() & Qt::ItemIsEnabled);
}

TEST_F(HelpWindowTest, AFolderWithoutManualSaysWhereItWasExpected) {
    QTemporaryDir empty;
    window.setManualFolder(empty.path());
    EXPECT_TRUE(window.manual().isEmpty());
    // The expected folder is shown with native separators, e.g. backslashes on Windows.
    EXPECT_TRUE(window.browser()->toPlainText().contains(QDir::toNativeSeparators(empty.path())));
    // showAnchor reports false when no manual is loaded.
    EXPECT_FALSE(window.showAnchor("settings"));
}

} // namespace
