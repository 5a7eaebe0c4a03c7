/*
 * Turns one markup line into draw operations and sizes. LayoutMarkupLine tokenizes once, measures
 * the natural width at the base font and notes any raising code. LayoutWalker then emits text runs
 * and border lines while the base walker tracks font, colour, cell and pen. The pen comes in and
 * goes back out, so lines must be laid out in page order for a colour change to carry over.
 * MarkupPenAfter repeats only that pen tracking, and MarkupItemHeight derives an item's height
 * from the size codes alone.
 */
#include "summary/markup_layout.h"

#include "summary/markup_columns.h"
#include "summary/markup_walker.h"

#include <algorithm>
#include <cstdlib>

namespace skarvion {

namespace {

// Any code whose first letter is p counts, whatever its second letter.
bool anyRaisingCode(const std::vector<MarkupToken>& tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const MarkupToken& t) {
        return t.kind == MarkupToken::Kind::Code && t.first == 'p';
    });
}

class LayoutWalker final : public MarkupWalker {
  public:
    LayoutWalker(const MarkupRect& rect, const MarkupBase& base, const MarkupColour& pen,
                 const MarkupMetrics& metrics, const MarkupColumns* columns, MarkupLineLayout& out)
        : MarkupWalker(base.font, base.colour, pen), rect_(rect), metrics_(metrics),
          columns_(columns), out_(out), x_(rect.left) {}

  private:
    // The column pointer and mark as drawn: moved where the table was widened.
    int edgeA() const { return columns_ ? columns_->map(pointer()) : pointer(); }
    int edgeB() const { return columns_ ? columns_->map(mark()) : mark(); }

    // Alignment may move x_ first. The run sits on the item's bottom edge, one pixel higher on a
    // raised line. x_ always advances by the measured width, so the next piece follows this one.
    void piece(std::string_view text) override {
        place(text);
        const int width = metrics_.textWidth(text, font());
        if (!text.empty()) {
            const int height = metrics_.textHeight(font());
            const int y = rect_.bottom - height - (out_.raised ? 1 : 0);
            out_.operations.push_back(
                MarkupTextRun{std::string(text), font(), colour(), x_, y, width, height});
        }
        x_ += width;
    }

    // A segment holds no codes, so its width by the line width routine is that
    // of its text in the current style at the base size; only the "/" of an
    // escaped slash, a lone slash to that routine, measures nothing.
    int pieceWidthAtBaseSize(std::string_view text) const {
        if (text.find('/') != std::string_view::npos)
            return MarkupLineWidth(text, font(), baseFont(), metrics_);
        MarkupFont atBase = font();
        atBase.size = baseFont().size;
        return metrics_.textWidth(text, atBase);
    }

    // Cell alignment measures at the base size, whatever size is in effect.
    void place(std::string_view text) {
        if (alignment() == CellAlignment::None) return;
        const int low = std::min(edgeA(), edgeB());
        const int high = std::max(edgeA(), edgeB());
        const int w = pieceWidthAtBaseSize(text);
        // Left and Right keep 2 pixels from the edge. With edges 10 and 70 and a 20-pixel text,
        // Centre puts x at 30 and Right at 48.
        switch (alignment()) {
        case CellAlignment::Left:
            x_ = low + 2;
            break;
        case CellAlignment::Centre:
            x_ = low + (high - low - w) / 2;
            break;
        case CellAlignment::Right:
            x_ = high - w - 2;
            break;
        case CellAlignment::None:
            break;
        }
    }

    void border(unsigned edges) override {
        const int a = edgeA();
        const int b = edgeB();
        const int top = rect_.top;
        // bottom is one past the last pixel, so the bottom edge and both sides end at bottom - 1.
        const int last = rect_.bottom - 1;
        auto line = [&](int x1, int y1, int x2, int y2) {
            out_.operations.push_back(MarkupLine{x1, y1, x2, y2, pen()});
        };
        if (edges & EdgeTop) line(a, top, b, top);
        if (edges & EdgeBottom) line(a, last, b, last);
        if (edges & EdgeSideA) line(a, top, a, last);
        if (edges & EdgeSideB) line(b, top, b, last);
    }

    // A newly opened cell starts its text 2 pixels inside its left edge, as Left alignment does.
    void cellOpened() override { x_ = std::min(edgeA(), edgeB()) + 2; }

    void lineAligned(CellAlignment alignment) override {
        // span is the room the line's natural width leaves. In a 0..300 rect with a 100-pixel
        // line, Centre starts at 99, and any other alignment starts at 199, ending one pixel short
        // of the right.
        const int span = rect_.right - rect_.left - out_.naturalWidth;
        x_ = alignment == CellAlignment::Centre ? rect_.left + span / 2 - 1
                                                : rect_.right - out_.naturalWidth - 1;
    }

    MarkupRect rect_;
    const MarkupMetrics& metrics_;
    const MarkupColumns* columns_;
    MarkupLineLayout& out_;
    int x_;
};

// Draws nothing; it exists only for the pen that the base walker tracks.
class PenWalker final : public MarkupWalker {
  public:
    using MarkupWalker::MarkupWalker;

  private:
    void piece(std::string_view) override {}
    void border(unsigned) override {}
};

// Each token's text is measured in the font before its own code applies, since the code follows
// that text on the line. The escaped slash is measured afterwards, which is unaffected because
// ApplyFontCode ignores non-code tokens. The style is kept, but the size starts at the base size.
int tokensWidth(const std::vector<MarkupToken>& tokens, const MarkupFont& style,
                const MarkupFont& base, const MarkupMetrics& metrics) {
    MarkupFont font = style;
    font.size = base.size;
    int width = 0;
    for (const MarkupToken& token : tokens) {
        width += metrics.textWidth(token.text, font);
        ApplyFontCode(font, token, base);
        if (token.kind == MarkupToken::Kind::EscapedSlash) width += metrics.textWidth("/", font);
    }
    return width;
}

} // namespace

int MarkupLineWidth(std::string_view line, const MarkupFont& style, const MarkupFont& base,
                    const MarkupMetrics& metrics) {
    return tokensWidth(TokenizeMarkup(line), style, base, metrics);
}

MarkupLineLayout LayoutMarkupLine(std::string_view line, const MarkupRect& rect,
                                  const MarkupBase& base, MarkupColour& pen,
                                  const MarkupMetrics& metrics, const MarkupColumns* columns) {
    // The line is cut once; width, raising and drawing all read the same tokens.
    const std::vector<MarkupToken> tokens = TokenizeMarkup(line);
    MarkupLineLayout layout;
    layout.naturalWidth = tokensWidth(tokens, base.font, base.font, metrics);
    layout.raised = anyRaisingCode(tokens);
    LayoutWalker walker(rect, base, pen, metrics, columns, layout);
    walker.walk(tokens);
    // The pen is written back so the caller can pass it on to the next line.
    pen = walker.pen();
    return layout;
}

MarkupColour MarkupPenAfter(std::string_view line, const MarkupColour& baseColour,
                            const MarkupColour& pen) {
    PenWalker walker(MarkupFont{}, baseColour, pen);
    walker.walk(line);
    return walker.pen();
}

// top is the size step that sets the height: before any text it follows the running step even
// downward, and after text it only grows. "/d9" alone gives itemHeight - 9, "/z4  Title" gives
// itemHeight + 4, and any border code adds 2.
int MarkupItemHeight(std::string_view line, int itemHeight) {
    int current = 0;
    int top = 0;
    bool textSeen = false;
    bool bordered = false;
    for (const MarkupToken& token : TokenizeMarkup(line)) {
        if (token.kind == MarkupToken::Kind::End) break;
        // Text is checked before the token's code, since that text comes first on the line.
        if (!token.text.empty() || token.kind == MarkupToken::Kind::EscapedSlash) textSeen = true;
        if (token.kind == MarkupToken::Kind::Code) {
            const char a = token.first;
            const char b = token.second;
            const int digit = CodeDigit(token);
            int change = 0;
            if (a == 'z' && b == '+')
                change = 1;
            else if (a == 'z' && b == '-')
                change = -1;
            else if (a == 'z' && digit >= 0)
                change = digit;
            else if (a == 'd' && digit >= 1)
                change = -digit;
            current += change;
            if (!textSeen) top += change;
            if (a == 'z' && b == 'n') {
                current = 0;
                if (!textSeen) top = 0;
            }
            // nz resets only the running step, so a larger top reached earlier stays.
            if (a == 'n' && b == 'z') current = 0;
            if (BorderEdgesOfCode(token) >= 0) bordered = true;
        }
        top = std::max(top, current);
    }
    return itemHeight + top + (bordered ? 2 : 0);
}

} // namespace skarvion
