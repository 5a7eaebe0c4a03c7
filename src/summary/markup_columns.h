#pragma once

// Column edges of the tables on a formatted-list page. The markup places a
// table's borders at fixed x coordinates made for one narrow face; a heading
// or value wider than its cell at the list's real font would run over the
// column line. The page's tables are measured once, and every column edge
// right of a cell that is too narrow moves right by what the cell lacks, so
// each text keeps a margin inside its borders in any font and language.

#include "summary/markup_layout.h"

#include <string>
#include <vector>

namespace skarvion {

// Where the edges of one table go: an x coordinate of the markup plus the
// room added left of it. Without widening it leaves every x as it is.
class MarkupColumns {
  public:
    int map(int x) const;
    bool widened() const { return !steps_.empty(); }

  private:
    friend std::vector<MarkupColumns> MarkupPageColumns(const std::vector<std::string>&,
                                                        const MarkupBase&, const MarkupMetrics&);
    struct Step {
        int from = 0; // markup x from which the shift applies
        int shift = 0;
    };
    std::vector<Step> steps_; // ascending `from`, growing shifts
};

// Blank pixels kept between a cell's text and each of its column lines.
inline constexpr int MarkupCellMargin = 3;

// One column map per line: the lines of one table (a run of lines that draw
// borders or place text in cells) share theirs; other lines keep their x.
std::vector<MarkupColumns> MarkupPageColumns(const std::vector<std::string>& lines,
                                             const MarkupBase& base, const MarkupMetrics& metrics);

} // namespace skarvion
