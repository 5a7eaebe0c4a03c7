/*
 * Turns a page of markup lines into plain text. ContentWalker reads each line into its free text,
 * its cell texts with pixel edges, its line alignment and its horizontal borders. plainLines
 * groups each run of consecutive table rows and rules with at least one row into a TableBlock,
 * which finds common columns from the cell edges and draws them with "+", "-" and "|". Any other
 * line becomes free text, a scaled rule or a blank row, and blank rows are never doubled, leading
 * or trailing. MarkupToPlainText returns the whole text; MarkupLinesAsPlainText maps it back to
 * one entry per markup line.
 */
#include "summary/markup_plain_text.h"

#include "summary/markup_layout.h"
#include "summary/markup_walker.h"

#include <algorithm>
#include <map>

namespace skarvion {

namespace {

constexpr int PageWidth = 72;    // characters a centred title is centred in
constexpr int PixelsPerChar = 6; // scale of a rule that stands outside a table
constexpr int SameBoundary = 3;  // cell edges this close (in pixels) are one column edge
constexpr int BaseItemHeight = 16;
const std::string TableIndent = "  ";

// Only spaces are stripped; an all-space text gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string trimmedRight(const std::string& text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// One line of the plain text and the markup line it shows (NoSource for
// rules and blank rows, which stand for no line of their own).
constexpr int NoSource = -1;
struct PlainLine {
    int source = NoSource;
    std::string text;
};

struct Cell {
    int low = 0;
    int high = 0;
    CellAlignment alignment = CellAlignment::Left;
    std::string text;
};

struct Edge {
    int from = 0;
    int to = 0;
};

// What one markup line shows, without its look.
struct LineContent {
    std::string freeText;    // text outside any cell, in order
    std::vector<Cell> cells; // text placed in cells, in order
    CellAlignment lineAlignment = CellAlignment::None;
    std::vector<Edge> horizontal; // top and bottom edges
    bool bottomEdge = false;

    bool hasCellText() const {
        return std::any_of(cells.begin(), cells.end(),
                           [](const Cell& c) { return !trimmed(c.text).empty(); });
    }
    bool blank() const { return trimmed(freeText).empty() && !hasCellText(); }
};

class ContentWalker final : public MarkupWalker {
  public:
    explicit ContentWalker(LineContent& out) : MarkupWalker({}, {}, {}), out_(out) {}

  private:
    void piece(std::string_view text) override {
        if (text.empty()) return;
        const int low = std::min(pointer(), mark());
        const int high = std::max(pointer(), mark());
        // Text outside an open cell, or in a cell no wider than SameBoundary, reads as free text;
        // a cell without an alignment counts as left-aligned.
        if (!cellOpen() || high - low <= SameBoundary) {
            out_.freeText += text;
            return;
        }
        const CellAlignment placed =
            alignment() == CellAlignment::None ? CellAlignment::Left : alignment();
        if (!out_.cells.empty() && out_.cells.back().low == low && out_.cells.back().high == high) {
            out_.cells.back().text += text; // pieces that share a cell read as one text
            return;
        }
        out_.cells.push_back({low, high, placed, std::string(text)});
    }

    // Side edges are ignored. The span of each top or bottom edge is kept so a rule outside a
    // table can be drawn in its place, and a bottom edge asks for a rule after its row.
    void border(unsigned edges) override {
        const Edge edge{std::min(pointer(), mark()), std::max(pointer(), mark())};
        if (edges & (EdgeTop | EdgeBottom)) out_.horizontal.push_back(edge);
        if (edges & EdgeBottom) out_.bottomEdge = true;
    }

    void lineAligned(CellAlignment alignment) override { out_.lineAlignment = alignment; }

    LineContent& out_;
};

LineContent readLine(const std::string& line) {
    LineContent content;
    ContentWalker walker(content);
    walker.walk(line);
    return content;
}

// Text longer than width comes back unpadded; "ab" centred in 5 gets one space before and two
// after.
std::string aligned(const std::string& text, int width, CellAlignment alignment) {
    const int gap = std::max(0, width - static_cast<int>(text.size()));
    const int before = alignment == CellAlignment::Right    ? gap
                       : alignment == CellAlignment::Centre ? gap / 2
                                                            : 0;
    return std::string(before, ' ') + text + std::string(gap - before, ' ');
}

// A run of table rows and rules set in common columns.
class TableBlock {
  public:
    void addRow(const LineContent& row) { rows_.push_back(&row); }

    // rows_ must already hold the row lines of `lines`, since columns are found from them alone. A
    // rule is skipped when the last line is already a rule, so a border line, a bottom edge and
    // the closing rule never stack up.
    std::vector<PlainLine> render(const std::vector<std::pair<int, const LineContent*>>& lines) {
        findColumns();
        std::vector<PlainLine> out;
        auto rule = [&] {
            if (out.empty() ||
                out.back().text.compare(0, TableIndent.size() + 1, TableIndent + "+") != 0)
                out.push_back({NoSource, ruleText()});
        };
        rule();
        for (const auto& [index, line] : lines) {
            if (!line->hasCellText()) {
                rule();
                continue;
            }
            out.push_back({index, rowText(*line)});
            if (line->bottomEdge) rule();
        }
        rule();
        return out;
    }

  private:
    void findColumns() {
        std::vector<int> edges;
        for (const LineContent* row : rows_)
            for (const Cell& cell : row->cells) {
                edges.push_back(cell.low);
                edges.push_back(cell.high);
            }
        std::sort(edges.begin(), edges.end());
        for (int edge : edges)
            if (boundaries_.empty() || edge - boundaries_.back() > SameBoundary)
                boundaries_.push_back(edge);
        // Every column starts one character wide. Single-column cells widen first, so a spanning
        // cell only adds what its columns still lack, and that extra goes to its last column.
        widths_.assign(boundaries_.empty() ? 0 : boundaries_.size() - 1, 1);
        for (int pass = 0; pass < 2; ++pass) // single columns first, then spans
            for (const LineContent* row : rows_)
                for (const Cell& cell : row->cells)
                    widen(cell, pass == 1);
    }

    // The nearest boundary wins; on a tie the lower index is kept, because the comparison is
    // strict.
    std::size_t columnOf(int x) const {
        std::size_t best = 0;
        for (std::size_t i = 0; i < boundaries_.size(); ++i)
            if (std::abs(boundaries_[i] - x) < std::abs(boundaries_[best] - x)) best = i;
        return best;
    }

    std::pair<std::size_t, std::size_t> spanOf(const Cell& cell) const {
        return {columnOf(cell.low), columnOf(cell.high)};
    }

    // Each inner boundary in a span adds the 3 characters " | " that would have split it. Widths 4
    // and 6 joined give 13, exactly the room of two columns and their separator.
    int spanWidth(std::size_t from, std::size_t to) const {
        int width = 0;
        for (std::size_t c = from; c < to; ++c)
            width += widths_[c];
        return width + 3 * static_cast<int>(to - from - 1);
    }

    void widen(const Cell& cell, bool spans) {
        const auto [from, to] = spanOf(cell);
        if (to <= from || (to - from > 1) != spans) return;
        const int need = static_cast<int>(trimmed(cell.text).size());
        const int have = spanWidth(from, to);
        if (need > have) widths_[to - 1] += need - have;
    }

    // Each column gets two dashes beyond its width for the spaces around its text: widths {3, 5}
    // give "  +-----+-------+".
    std::string ruleText() const {
        std::string text = TableIndent + "+";
        for (int width : widths_)
            text += std::string(static_cast<std::size_t>(width + 2), '-') + "+";
        return text;
    }

    std::string rowText(const LineContent& row) const {
        // The cell that starts each column, in order; later pieces of a taken
        // column join the cell that covers it.
        std::map<std::size_t, std::pair<std::size_t, Cell>> starts;
        // A cell whose first column lies inside the span of an earlier cell adds its text to that
        // cell instead of starting a new one. A cell whose two edges fall on one boundary is
        // dropped.
        for (const Cell& cell : row.cells) {
            // Plain names rather than a structured binding: the lambda below
            // captures `from`, which clang before 16 refuses for bindings.
            const auto span = spanOf(cell);
            const std::size_t from = span.first;
            const std::size_t to = span.second;
            if (to <= from) continue;
            auto covering = std::find_if(starts.begin(), starts.end(), [&](const auto& entry) {
                return entry.first <= from && from < entry.second.first;
            });
            if (covering != starts.end())
                covering->second.second.text += cell.text;
            else
                starts[from] = {to, cell};
        }
        std::string text = TableIndent + "|";
        // A column that no cell starts in prints blank and one column wide; a starting cell takes
        // every column up to its end.
        for (std::size_t column = 0; column < widths_.size();) {
            auto found = starts.find(column);
            const std::size_t end = found != starts.end() ? found->second.first : column + 1;
            const std::string content =
                found != starts.end() ? trimmed(found->second.second.text) : std::string();
            const CellAlignment alignment =
                found != starts.end() ? found->second.second.alignment : CellAlignment::Left;
            text += " " + aligned(content, spanWidth(column, end), alignment) + " |";
            column = end;
        }
        return text;
    }

    std::vector<const LineContent*> rows_;
    std::vector<int> boundaries_;
    std::vector<int> widths_;
};

// Aligned free lines are trimmed and placed in a PageWidth-wide page: a centred 12-character title
// gets 30 spaces before it, and any other alignment gets 60.
std::string freeLine(const LineContent& line) {
    const std::string text = trimmedRight(line.freeText);
    if (line.lineAlignment == CellAlignment::None) return text;
    const std::string core = trimmed(text);
    const int gap = std::max(0, PageWidth - static_cast<int>(core.size()));
    return std::string(line.lineAlignment == CellAlignment::Centre ? gap / 2 : gap, ' ') + core;
}

// Pixels are scaled by PixelsPerChar, and at least one dash is drawn: an edge from 12 to 120 gives
// 2 spaces and 18 dashes.
std::string standaloneRule(const Edge& edge) {
    const int from = std::max(0, edge.from / PixelsPerChar);
    const int to = std::max(from + 1, edge.to / PixelsPerChar);
    return std::string(static_cast<std::size_t>(from), ' ') +
           std::string(static_cast<std::size_t>(to - from), '-');
}

// An empty line is dropped at the very start and right after another empty one.
void pushLine(std::vector<PlainLine>& out, const PlainLine& line) {
    if (line.text.empty() && (out.empty() || out.back().text.empty()))
        return; // one blank at a time
    out.push_back(line);
}

std::vector<PlainLine> plainLines(const std::vector<std::string>& lines) {
    std::vector<LineContent> contents;
    contents.reserve(lines.size());
    for (const std::string& line : lines)
        contents.push_back(readLine(line));

    // A rule is a line with a horizontal border and nothing to read. A row has cell text and no
    // free text, so a line mixing both is printed as free text.
    auto isRule = [](const LineContent& c) { return c.blank() && !c.horizontal.empty(); };
    auto isRow = [](const LineContent& c) {
        return c.hasCellText() && trimmed(c.freeText).empty();
    };

    std::vector<PlainLine> out;
    for (std::size_t i = 0; i < contents.size();) {
        // A table: rows and rules in a row, with at least one row.
        std::size_t end = i;
        bool anyRow = false;
        while (end < contents.size() && (isRow(contents[end]) || isRule(contents[end]))) {
            anyRow = anyRow || isRow(contents[end]);
            ++end;
        }
        // A run of rules alone is not a table; each of its lines is handled on its own below.
        if (anyRow) {
            TableBlock block;
            std::vector<std::pair<int, const LineContent*>> blockLines;
            for (std::size_t k = i; k < end; ++k) {
                // Only rows decide the columns, but rules stay in blockLines so render can place
                // them.
                if (isRow(contents[k])) block.addRow(contents[k]);
                blockLines.emplace_back(static_cast<int>(k), &contents[k]);
            }
            for (const PlainLine& line : block.render(blockLines))
                pushLine(out, line);
            i = end;
            continue;
        }
        const LineContent& line = contents[i];
        if (isRule(line)) {
            pushLine(out, {NoSource, standaloneRule(line.horizontal.front())});
        } else if (!line.blank()) {
            // Cell texts go after the free text rather than in their place on the line.
            std::string text = line.freeText;
            for (const Cell& cell : line.cells)
                text += cell.text;
            LineContent joined = line;
            joined.freeText = text;
            pushLine(out, {static_cast<int>(i), freeLine(joined)});
        } else if (MarkupItemHeight(lines[i], BaseItemHeight) >= BaseItemHeight) {
            pushLine(out, {NoSource, std::string()}); // a full-height empty row
        }
        ++i;
    }
    while (!out.empty() && out.back().text.empty())
        out.pop_back();
    return out;
}

} // namespace

std::vector<std::string> MarkupToPlainText(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (PlainLine& line : plainLines(lines))
        out.push_back(std::move(line.text));
    return out;
}

// Lines that yield no text of their own, such as rules, blank rows and spacers, stay empty. A
// table row's entry is its bordered text without the leading indent.
std::vector<std::string> MarkupLinesAsPlainText(const std::vector<std::string>& lines) {
    std::vector<std::string> out(lines.size());
    for (const PlainLine& line : plainLines(lines))
        if (line.source != NoSource)
            out[static_cast<std::size_t>(line.source)] = trimmed(line.text);
    return out;
}

} // namespace skarvion
