/*
 * Drives a real FormattedList widget and checks its output as pixels, row rectangles and
 * accessible text. It covers row heights from markup, the border pen carried from row to row,
 * selection painting, filling the list from text, and the colour of drawn text. It also checks, in
 * both languages, that table texts never hide or cross column lines, and what screen readers are
 * given. Every fixture shares one QApplication that is built before the widget. Each list is
 * 500x300 with a white base, black text and a blue highlight, so pixel probes can compare exact
 * colours.
 */
#include "summary/formatted_list.h"

#include "locale/language_texts.h"
#include "model/windows1251.h"
#include "summary/markup_layout.h"
#include "summary/qt_markup_metrics.h"
#include "summary/summary_sections.h"

#include "model_fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include <map>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

// The QApplication is created on the first call and kept for the whole test binary. argc and argv
// are static because QApplication keeps using them for its whole lifetime.
QApplication& application() {
    static int argc = 1;
    static char name[] = "summary_widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Comes first among the bases so the application exists before the list.
struct WithApplication {
    WithApplication() { application(); }
};

class FormattedListTest : public WithApplication, public ::testing::Test {
  protected:
    void SetUp() override {
        list.resize(500, 300);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
        list.setPalette(palette);
    }

    // Showing the list first makes it lay out its rows, so row rectangles and pixels are read only
    // after this call.
    QImage render() {
        list.show();
        return list.viewport()->grab().toImage();
    }

    QRect rowRect(int row) { return list.visualRect(list.model()->index(row, 0)); }

    FormattedList list;
};

// Converts a Windows-1251 markup line into readable text for failure messages.
std::string shown(const std::string& line) {
    return FromWindows1251(line).toStdString();
}

} // namespace

// Each row is as high as MarkupItemHeight gives for its line with 16 as the base. The empty line
// keeps 16 and "/d9" drops to 7. The last check shows rows are stacked with no gap.
TEST_F(FormattedListTest, EveryItemGetsTheHeightOfItsMarkup) {
    list.setItemHeight(16);
    list.setLines({"", "/d9", "/ac/sb/z4Title", "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pb"});
    render();
    EXPECT_EQ(rowRect(0).height(), 16);
    EXPECT_EQ(rowRect(1).height(), 7);
    EXPECT_EQ(rowRect(2).height(), 20);
    EXPECT_EQ(rowRect(3).height(), 9);
    EXPECT_EQ(rowRect(1).top(), rowRect(0).bottom() + 1);
}

// A row's height uses the item height in force when its line went in. The first "/d9" under 16
// gives 7 and the second under 20 gives 11. The third, replaced by "/z2" while 20 is in force,
// gives 22.
TEST_F(FormattedListTest, AHeightIsFixedWhenTheLineIsPutIn) {
    list.setItemHeight(16);
    list.addLine("/d9");
    list.setItemHeight(20);
    list.addLine("/d9");
    list.addLine("/d9");
    list.setLine(2, "/z2"); // a replaced line is measured anew
    render();
    EXPECT_EQ(rowRect(0).height(), 7);
    EXPECT_EQ(rowRect(1).height(), 11);
    EXPECT_EQ(rowRect(2).height(), 22);
}

// Each border spans x 20..410 on its row's bottom pixel line. "/cr/ct" turns the pen red for later
// rows. "/cb" alone changes only the text colour, so the pen stays red. "/cn/ct" brings it back to
// black.
TEST_F(FormattedListTest, BordersUseThePenOfTheLastCtAcrossLines) {
    const std::string border = "/i4/n1/p0/ic/i0/n2/p0/ie/pb"; // bottom edge 20..410
    list.setLines({border, "/cr/ct", border, "/cb", border, "/cn/ct", border});
    const QImage image = render();
    auto bottomPixel = [&](int row) {
        const QRect r = rowRect(row);
        return image.pixelColor(200, r.bottom());
    };
    EXPECT_EQ(bottomPixel(0), QColor(Qt::black));
    EXPECT_EQ(bottomPixel(2), QColor(Qt::red));
    EXPECT_EQ(bottomPixel(4), QColor(Qt::red)); // "/cb" alone leaves the pen
    EXPECT_EQ(bottomPixel(6), QColor(Qt::black));
    // Probes just outside 20 and 410 stay white, which shows the border covers exactly 20..410.
    EXPECT_EQ(image.pixelColor(19, rowRect(0).bottom()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(410, rowRect(0).bottom()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(411, rowRect(0).bottom()), QColor(Qt::white));
}

TEST_F(FormattedListTest, SelectionIsPaintedOnlyWithSelColorEn) {
    list.setLines({"first", "second"});
    list.setCurrentRow(1);
    // x 450 lies past the short texts, so only a selection background could change this pixel.
    const QPoint probe(450, rowRect(1).center().y());
    EXPECT_FALSE(list.selColorEn());
    EXPECT_EQ(render().pixelColor(probe), QColor(Qt::white));
    list.setSelColorEn(true);
    EXPECT_EQ(render().pixelColor(probe), QColor(0, 0, 200));
}

TEST_F(FormattedListTest, ProducersReplaceItemZeroAndFillFromText) {
    // On an empty list setLine(0) adds the first line, and a later setLine(0) replaces it.
    list.setLine(0, "title");
    list.addLine("body");
    list.setLine(0, "new title");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"new title", "body"}));

    // Lines in the text end in "\n\r". A doubled pair gives an empty line, the final pair adds no
    // extra line, and empty text clears the list.
    FillListFromText(list, "a\n\rb\n\r\n\rc\n\r");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"a", "b", "", "c"}));
    FillListFromText(list, "");
    EXPECT_EQ(list.count(), 0);
}

TEST_F(FormattedListTest, TextIsDrawnInTheColourTheMarkupAsks) {
    list.setLines({"/cr" + std::string(20, '\xDB')}); // a row of full-width letters
    const QImage image = render();
    const QRect r = rowRect(0);
    // Edges are smoothed into the background, so the count takes every
    // clearly red pixel, not only pure red.
    const auto isRed = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    // Counts clearly red pixels in the first 200 columns of the row; more than 20 shows the run
    // took the "/cr" colour.
    int red = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (isRed(image.pixelColor(x, y))) ++red;
    EXPECT_GT(red, 20);
}

TEST_F(FormattedListTest, EveryTableTextStaysInsideItsColumnLinesInBothLanguages) {
    // Every summary of a fully configured project, in the built-in texts and
    // in English, at the list's own font: no column line may cross a text
    // (the headings "Условие" and "Condition" are wider than their markup
    // columns) and no text's background may wipe out a column line.
    const ConfigurationModel model = skarvion::testing::FullyConfiguredModel();
    LanguageTexts english;
    ASSERT_TRUE(
        english.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), {})
            .changedTexts());
    // The built-in texts are checked first, then English loaded from the language file. The file
    // must report changed texts, so the second pass is not a repeat of the first.
    for (const LanguageTexts& texts : {LanguageTexts(), english}) {
        for (const std::string& name : SummarySectionNames()) {
            list.setLines(*SummarySectionLines(name, model, texts));
            for (int row = 0; row < list.count(); ++row) {
                // penBefore supplies the pen left by earlier rows and columnsOf the row's widened
                // column edges, so this layout matches what the list paints.
                MarkupColour pen = list.penBefore(row);
                const MarkupLineLayout layout =
                    LayoutMarkupLine(list.line(row), MarkupRect{0, 0, 800, 20}, list.markupBase(),
                                     pen, list.markupMetrics(), &list.columnsOf(row));
                // A column line is lost where a text drawn after it covers it
                // and no later line draws it again; a line through a text's
                // letters crosses it whenever it is drawn.
                std::map<int, bool> lineShows; // x of a column line: still visible
                std::vector<MarkupTextRun> glyphs;
                for (const MarkupDrawOp& op : layout.operations) {
                    if (const auto* text = std::get_if<MarkupTextRun>(&op)) {
                        // Any text run, blank or not, covers every column line already drawn
                        // inside its x span, because its background is painted over them.
                        for (auto& [x, shows] : lineShows)
                            if (x >= text->x && x < text->x + text->width) shows = false;
                        // Only runs with a non-space character count as glyphs that a column line
                        // must not pass through.
                        if (text->text.find_first_not_of(' ') != std::string::npos)
                            glyphs.push_back(*text);
                    } else if (const auto& line = std::get<MarkupLine>(op); line.x1 == line.x2) {
                        lineShows[line.x1] = true;
                    }
                }
                for (const auto& [x, shows] : lineShows) {
                    EXPECT_TRUE(shows) << name << " line " << row + 1 << " covers " << x << ": "
                                       << shown(list.line(row));
                    for (const MarkupTextRun& text : glyphs)
                        EXPECT_FALSE(x >= text.x && x < text.x + text.width)
                            << name << " line " << row + 1 << " crossed at " << x << ": "
                            << shown(list.line(row));
                }
            }
        }
    }
}

// The first row's title becomes both the list's accessible name and the text of row 0.
TEST_F(FormattedListTest, ScreenReadersReadEachLineAsPlainTextAndTheListByItsTitle) {
    list.setLines({"/nx/pm/ac/cb/z6/sb\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8", "/d5",
                   "/sb  Label : /snvalue", "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pb",
                   "/i1/n0/p0/ic/i0/n2/p0/ie/pr/aeName/i1/n7/p0/ix/prKind/ix/i-/pr",
                   "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pt", "a//b"});
    list.show();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), QString::fromUtf8("Установки"));
    // Spacer, border and rule rows read as empty strings, a table row reads as its cells between
    // bars, and "//" reads as one slash.
    const QStringList expected = {QString::fromUtf8("Установки"),
                                  QString(),
                                  QStringLiteral("Label : value"),
                                  QString(),
                                  QStringLiteral("| Name | Kind |"),
                                  QString(),
                                  QStringLiteral("a/b")};
    // Rows are reached through the table interface, one cell per markup line in column 0.
    QAccessibleTableInterface* table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->text(QAccessible::Name), expected[row]) << "row " << row;
    }

    // A name the owner gives stays; the title no longer replaces it.
    list.setAccessibleName(QStringLiteral("Summary"));
    // A new title line after setAccessibleName must leave the owner's name in place.
    list.setLines({"/ac/sbOther title"});
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Summary"));
}
