#include "summary/markup_columns.h"

#include "fake_markup_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skarvion;

namespace {

using FakeMetrics = skarvion::testing::FakeMarkupMetrics;

const MarkupBase Base{MarkupFont{false, false, false, 10}, MarkupColour{}};
using Lines = std::vector<std::string>;

// A two-column table on the edges 20, 100 and 200: top border, a header row
// with a double inner border, one data row, bottom border.
Lines table(const std::string& heading, const std::string& value) {
    return {
        "/d9/i2/n0/p0/ic/i0/n2/p0/ie/pb",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pr/ix/i-/ix/i+/pr/ae" + heading +
            "/i2/n0/p0/ix/i+/prValue/ix/i-/pr",
        "/i1/n0/p0/ic/i0/n2/p0/ie/pk/pa/al" + value + "/i2/n0/p0/ix/pa x/ix/i-/pa",
        "/d9/i2/n0/p0/ic/i0/n2/p0/ie/pt",
    };
}

std::vector<MarkupColumns> columnsOf(const Lines& lines) {
    return MarkupPageColumns(lines, Base, FakeMetrics());
}

// Every text run of the laid-out lines, with the vertical lines of its row.
struct Row {
    std::vector<MarkupTextRun> texts;
    std::vector<int> verticals;
};

std::vector<Row> laidOut(const Lines& lines, const std::vector<MarkupColumns>& columns) {
    const FakeMetrics metrics;
    std::vector<Row> rows;
    MarkupColour pen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MarkupLineLayout layout =
            LayoutMarkupLine(lines[i], MarkupRect{0, 0, 600, 19}, Base, pen, metrics, &columns[i]);
        Row row;
        for (const MarkupDrawOp& op : layout.operations) {
            if (const auto* text = std::get_if<MarkupTextRun>(&op)) {
                if (text->text.find_first_not_of(' ') != std::string::npos)
                    row.texts.push_back(*text);
            } else if (const auto& line = std::get<MarkupLine>(op); line.x1 == line.x2) {
                row.verticals.push_back(line.x1);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(MarkupPageColumns, TablesWhoseTextsFitKeepTheirEdges) {
    for (const MarkupColumns& columns : columnsOf(table("Name", "short")))
        EXPECT_FALSE(columns.widened());
}

TEST(MarkupPageColumns, ATooWideTextMovesTheEdgesRightOfItsCellByWhatItLacks) {
    // 18 characters need 90 pixels and a margin of four each side: 98, where
    // the inner cell of the double border (21..99) has 78. The edge at 100 and
    // every edge after it move by 20, the inner border one pixel inside it with
    // them; the left edge stays.
    const Lines lines = table("A heading too long", "short");
    const std::vector<MarkupColumns> columns = columnsOf(lines);
    for (const MarkupColumns& c : columns) {
        EXPECT_EQ(c.map(19), 19);
        EXPECT_EQ(c.map(21), 21);
        EXPECT_EQ(c.map(99), 119);
        EXPECT_EQ(c.map(100), 120);
        EXPECT_EQ(c.map(200), 220);
    }
}

TEST(MarkupPageColumns, NoColumnLineCrossesATextOnceTheTableIsWidened) {
    struct Case {
        const char* what;
        std::string heading;
        std::string value;
    };
    const Case cases[] = {
        {"a long centred heading", "A heading too long", "v"},
        {"a long left-aligned value", "Name", "a value that is far too long"},
        {"both", "Another long heading", "and a long value as well, too"},
    };
    for (const Case& c : cases) {
        const Lines lines = table(c.heading, c.value);
        for (const Row& row : laidOut(lines, columnsOf(lines)))
            for (const MarkupTextRun& text : row.texts)
                for (int x : row.verticals)
                    EXPECT_FALSE(x >= text.x - 1 && x <= text.x + text.width)
                        << c.what << ": \"" << text.text << "\" at " << text.x << ".."
                        << text.x + text.width << " crossed at " << x;
    }
}

TEST(MarkupPageColumns, EachTableIsWidenedOnItsOwnAndOtherLinesStayPut) {
    Lines lines = table("A heading too long", "short");
    lines.push_back("/sb  Caption between two tables");
    for (const std::string& line : table("Name", "short"))
        lines.push_back(line);
    const std::vector<MarkupColumns> columns = columnsOf(lines);
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_TRUE(columns[0].widened());
    EXPECT_TRUE(columns[3].widened());
    for (std::size_t i = 4; i < columns.size(); ++i)
        EXPECT_FALSE(columns[i].widened()) << "line " << i;
}

TEST(MarkupPageColumns, ACellOverSeveralColumnsWidensOnlyTheLastOfThem) {
    // A 40-character caption over both columns needs 208 of 180 pixels.
    Lines lines = table("Name", "short");
    lines.insert(lines.begin() + 1,
                 "/i2/n0/p0/ic/i0/n2/p0/ie/pr/ae" + std::string(40, 'x') + "/ix/i-/pr");
    const std::vector<MarkupColumns> columns = columnsOf(lines);
    EXPECT_EQ(columns[0].map(100), 100);
    EXPECT_EQ(columns[0].map(200), 228);
}
