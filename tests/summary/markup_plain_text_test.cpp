/*
 * Checks how markup becomes plain text. MarkupToPlainText handles a whole page: codes are
 * stripped, titles are placed by alignment, shrunk spacer rows drop out, runs of blank rows
 * collapse, and bordered tables are redrawn with +, - and | in columns wide enough for every cell.
 * MarkupLinesAsPlainText returns one string per markup line with outer blanks trimmed, as a screen
 * reader receives the list.
 */
#include "summary/markup_plain_text.h"

#include <gtest/gtest.h>

using namespace skarvion;

using Lines = std::vector<std::string>;

TEST(MarkupToPlainText, TextLinesLoseTheirCodesAndKeepTheirBlanks) {
    // Trailing spaces are cut while leading ones stay. "//" becomes a single slash and the unknown
    // code "/nx" disappears.
    EXPECT_EQ(MarkupToPlainText({"/sb  Label : /snvalue/sn", "a//b/nxc", "trailing   "}),
              (Lines{"  Label : value", "a/bc", "trailing"}));
}

TEST(MarkupToPlainText, CentredTitlesAreCentredAndRightAlignedOnesPushedRight) {
    // Centring and right alignment act only before any text. The padding counts 33 and 69 fix the
    // exact positions the function uses.
    const Lines out = MarkupToPlainText({"/ac/sb/z4Title", "/arEnd", "x/acnot centred"});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], std::string(33, ' ') + "Title");
    EXPECT_EQ(out[1], std::string(69, ' ') + "End");
    EXPECT_EQ(out[2], "xnot centred");
}

TEST(MarkupToPlainText, ShrunkSpacersVanishAndFullBlankRowsCollapseToOne) {
    // Rows shrunk by "/d5" or "/d9" vanish. The empty, single-space and "/cn/ct " rows collapse
    // into one blank, and the trailing empty row adds nothing.
    EXPECT_EQ(MarkupToPlainText({"a", "/d5", "/d9", "b", "", " ", "/cn/ct ", "c", ""}),
              (Lines{"a", "b", "", "c"}));
}

TEST(MarkupToPlainText, TableCellsLineUpInColumnsWideEnoughForEveryCell) {
    // A report table as the summaries write it: a title row with double
    // borders, a group of two rows and a single row, between thin borders.
    const Lines table = {
        "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pb",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pr/ix/i-/ix/i+/pr/aeName/i1/n7/p0/ix/i+/prKind "
        "/i3/n6/p5/ix/i+/prPhone/ix/i-/ix/pr/i4/n1/p0/ix/i+/prCond/ix/i-/pr",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pd/i+/pd/aeReport 1/i1/n7/p1/ix/pd/al DATA "
        "/i3/n6/p5/ix/pd+79001110001/pd/i4/n1/p0/ix/pd/ae /ix/i-/pd",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pa/i+/pa/ae /i1/n7/p1/ix/pa/al  "
        "/i3/n6/p5/ix/pa2/pr/i4/n1/p0/ix/pa/ae /ix/i-/pa",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pr/i+/pr/aeR2/i1/n7/p1/ix/pr/al SMS "
        "/i3/n6/p5/ix/pr+7/pr/i4/n1/p0/ix/pr/ae /ix/i-/pr",
        "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pt",
    };
    // Each column is as wide as its widest cell plus one space on each side, and the table is
    // indented by two spaces. The title row's double borders print as one plain rule. The "/pd"
    // row draws no bottom edge, so it runs straight into the row below without a rule.
    EXPECT_EQ(MarkupToPlainText(table), (Lines{
                                            "  +----------+------+--------------+------+",
                                            "  |   Name   | Kind |    Phone     | Cond |",
                                            "  +----------+------+--------------+------+",
                                            "  | Report 1 | DATA | +79001110001 |      |",
                                            "  |          |      | 2            |      |",
                                            "  +----------+------+--------------+------+",
                                            "  |    R2    | SMS  | +7           |      |",
                                            "  +----------+------+--------------+------+",
                                        }));
}

TEST(MarkupToPlainText, ACellOverSeveralColumnsWidensTheLastOfThem) {
    // The second row's cell spans both columns of the first.
    const Lines out = MarkupToPlainText({
        "/i1/n0/p0/ic/i0/n2/p0/ie/pr/alab/i1/n5/p0/ix/prcd",
        "/i1/n5/p0/ic/i0/n2/p0/ie/pr/alwide cell text",
    });
    // "wide cell text" needs 14 characters plus its two spaces. That is more than "ab" and "cd"
    // leave, so only the second column grows, to 11 dashes; the first keeps the width of "ab".
    EXPECT_EQ(out, (Lines{
                       "  +----+-----------+",
                       "  | ab | cd        |",
                       "  +----+-----------+",
                       "  | wide cell text |",
                       "  +----+-----------+",
                   }));
}

TEST(MarkupToPlainText, ARuleOutsideATableIsALineOfDashes) {
    // A rule outside any table, with no sides, prints as a line of 57 dashes after three spaces.
    EXPECT_EQ(MarkupToPlainText({"a", "/d9/i3/n6/p0/ic/i0/n1/p9/ie/pt", "b"}),
              (Lines{"a", "   " + std::string(57, '-'), "b"}));
}

TEST(MarkupLinesAsPlainText, EachLineReadsAsItsRowOfThePlainTextWithoutOuterBlanks) {
    // One text per markup line, as a list hands its items to a screen reader:
    // codes gone, table rows as the terminal shows them, nothing for spacers,
    // borders and rules.
    const Lines page = {
        "/nx/pm/ac/cb/z6/sbTitle",
        "/d5",
        "/sb  Caption : /snvalue",
        "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pb",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pr/aeName/i1/n7/p0/ix/prKind/ix/i-/pr",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pa/aeLonger/i1/n7/p0/ix/pa/al x/ix/i-/pa",
        "/d9/i4/n1/p0/ic/i0/n2/p0/ie/pt",
        "a//b",
        "",
        "/d9/i3/n6/p0/ic/i0/n1/p9/ie/pt",
    };
    // A table row keeps the column widths of its whole table, so "Name" is centred to the width of
    // "Longer". Spacers, borders, rules and empty lines each give an empty string, so the output
    // still has one entry per input line.
    EXPECT_EQ(MarkupLinesAsPlainText(page), (Lines{
                                                "Title",
                                                "",
                                                "Caption : value",
                                                "",
                                                "|  Name  | Kind |",
                                                "| Longer | x    |",
                                                "",
                                                "a/b",
                                                "",
                                                "",
                                            }));
    // An empty page gives an empty result.
    EXPECT_TRUE(MarkupLinesAsPlainText({}).empty());
}
