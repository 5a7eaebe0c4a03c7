#include "summary/markup_columns.h"

#include "summary/markup_walker.h"

#include <algorithm>

namespace skarvion {

namespace {

constexpr int SameEdge = 3; // cell edges this close (in pixels) are one column edge

struct CellText {
    int low = 0;
    int high = 0;
    int width = 0; // all text the line puts between these two edges
};

// What one line contributes to its table: the texts of its cells, and
// whether it belongs to a table at all.
struct LineCells {
    std::vector<CellText> cells;
    bool inTable = false;
};

class CellWalker final : public MarkupWalker {
  public:
    CellWalker(const MarkupBase& base, const MarkupMetrics& metrics, LineCells& out)
        : MarkupWalker(base.font, base.colour, MarkupColour{}), metrics_(metrics), out_(out) {}

  private:
    void piece(std::string_view text) override {
        if (text.empty() || !cellOpen()) return;
        const int low = std::min(pointer(), mark());
        const int high = std::max(pointer(), mark());
        if (high - low <= SameEdge) return;
        out_.inTable = true;
        const int width = metrics_.textWidth(text, font());
        if (!out_.cells.empty() && out_.cells.back().low == low && out_.cells.back().high == high)
            out_.cells.back().width += width;
        else
            out_.cells.push_back({low, high, width});
    }

    void border(unsigned) override { out_.inTable = true; }

    const MarkupMetrics& metrics_;
    LineCells& out_;
};

// The column edges of one table, close edges merged, and the room each gap
// between two neighbouring edges needs added.
class TableWidths {
  public:
    explicit TableWidths(const std::vector<const CellText*>& cells) {
        std::vector<int> all;
        for (const CellText* cell : cells) {
            all.push_back(cell->low);
            all.push_back(cell->high);
        }
        std::sort(all.begin(), all.end());
        for (int x : all)
            if (edges_.empty() || x - edges_.back() > SameEdge) edges_.push_back(x);
        extra_.assign(edges_.empty() ? 0 : edges_.size() - 1, 0);
        for (int pass = 0; pass < 2; ++pass) // cells of one gap first, then wider ones
            for (const CellText* cell : cells)
                widen(*cell, pass == 1);
    }

    // Cumulative shifts, as steps from each widened gap's right edge on.
    std::vector<std::pair<int, int>> steps() const {
        std::vector<std::pair<int, int>> result;
        int shift = 0;
        for (std::size_t gap = 0; gap < extra_.size(); ++gap) {
            if (extra_[gap] == 0) continue;
            shift += extra_[gap];
            result.emplace_back(edges_[gap + 1] - SameEdge, shift);
        }
        return result;
    }

  private:
    // The last edge that x is at or right of, counting edges SameEdge wide.
    std::size_t edgeOf(int x) const {
        const auto after = std::upper_bound(edges_.begin(), edges_.end(), x + SameEdge);
        return after == edges_.begin() ? 0 : static_cast<std::size_t>(after - edges_.begin() - 1);
    }

    void widen(const CellText& cell, bool spans) {
        const std::size_t from = edgeOf(cell.low);
        const std::size_t to = edgeOf(cell.high);
        if (to <= from || (to - from > 1) != spans) return;
        int have = cell.high - cell.low;
        for (std::size_t gap = from; gap < to; ++gap)
            have += extra_[gap];
        const int need = cell.width + 2 * (MarkupCellMargin + 1);
        if (need > have) extra_[to - 1] += need - have;
    }

    std::vector<int> edges_;
    std::vector<int> extra_;
};

} // namespace

int MarkupColumns::map(int x) const {
    int shift = 0;
    for (const Step& step : steps_) {
        if (x < step.from) break;
        shift = step.shift;
    }
    return x + shift;
}

std::vector<MarkupColumns> MarkupPageColumns(const std::vector<std::string>& lines,
                                             const MarkupBase& base, const MarkupMetrics& metrics) {
    std::vector<LineCells> read(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CellWalker walker(base, metrics, read[i]);
        walker.walk(lines[i]);
    }
    std::vector<MarkupColumns> columns(lines.size());
    for (std::size_t first = 0; first < lines.size();) {
        if (!read[first].inTable) {
            ++first;
            continue;
        }
        std::size_t end = first;
        std::vector<const CellText*> cells;
        for (; end < lines.size() && read[end].inTable; ++end)
            for (const CellText& cell : read[end].cells)
                cells.push_back(&cell);
        MarkupColumns table;
        for (const auto& [from, shift] : TableWidths(cells).steps())
            table.steps_.push_back({from, shift});
        if (table.widened())
            for (std::size_t i = first; i < end; ++i)
                columns[i] = table;
        first = end;
    }
    return columns;
}

} // namespace skarvion
