/*
 * Drives the reading of one markup line at a time. walk resets the drawing state, then passes each
 * token's text to the subclass through piece before that token's code takes effect, so each piece
 * is reported under the state set by earlier codes. apply tries codes in a fixed order: font,
 * colour, pen copy, column position, border, then alignment. The first kind that claims a code
 * ends the search. Only the pen survives from one walk to the next, so a "/ct" on one line colours
 * what the next lines draw.
 */
#include "summary/markup_walker.h"

#include <utility>

namespace skarvion {

namespace {

struct BorderCode {
    char letter;
    unsigned edges;
};

constexpr unsigned Sides = EdgeSideA | EdgeSideB;

// Looked up by the second letter of a "/p" code. A letter that is not listed is not a border code,
// while 'm' is a border code with no edges, so border(0) is still called for it.
constexpr BorderCode BorderCodes[] = {
    {'a', Sides | EdgeBottom},
    {'b', EdgeBottom},
    {'c', EdgeTop | EdgeBottom | EdgeSideB},
    {'d', EdgeTop | Sides},
    {'e', EdgeTop | EdgeBottom | EdgeSideA},
    {'f', EdgeBottom | EdgeSideB},
    {'g', EdgeTop | EdgeSideA},
    {'h', EdgeTop | EdgeSideB},
    {'i', EdgeTop | EdgeSideA},
    {'j', EdgeTop | EdgeBottom},
    {'k', Sides},
    {'l', EdgeSideA},
    {'m', 0},
    {'p', EdgeSideB},
    {'r', EdgeTop | EdgeBottom | Sides},
    {'t', EdgeTop},
};

} // namespace

int BorderEdgesOfCode(const MarkupToken& code) {
    if (code.kind != MarkupToken::Kind::Code || code.first != 'p') return -1;
    for (const BorderCode& entry : BorderCodes)
        if (entry.letter == code.second) return static_cast<int>(entry.edges);
    return -1;
}

MarkupWalker::MarkupWalker(const MarkupFont& baseFont, const MarkupColour& baseColour,
                           const MarkupColour& pen)
    : baseFont_(baseFont), baseColour_(baseColour), pen_(pen) {}

void MarkupWalker::walk(std::string_view line) {
    walk(TokenizeMarkup(line));
}

void MarkupWalker::walk(const std::vector<MarkupToken>& tokens) {
    font_ = baseFont_;
    colour_ = baseColour_;
    pointer_ = mark_ = 0;
    cellOpen_ = false;
    alignment_ = CellAlignment::None;
    started_ = false;
    for (const MarkupToken& token : tokens) {
        // This is set before the token's own code is applied, so an "/ac" or "/ar" that comes
        // after any text on the line no longer aligns the whole line.
        if (token.kind != MarkupToken::Kind::End && !token.text.empty()) started_ = true;
        piece(token.text);
        if (token.kind == MarkupToken::Kind::Code) apply(token);
        if (token.kind == MarkupToken::Kind::EscapedSlash) piece("/");
    }
}

void MarkupWalker::apply(const MarkupToken& code) {
    if (ApplyFontCode(font_, code, baseFont_)) return;
    if (auto colour = ColourOfCode(code, baseColour_)) {
        colour_ = *colour;
        return;
    }
    if (code.isCode('c', 't')) {
        pen_ = colour_;
        return;
    }
    if (applyPosition(code)) return;
    if (const int edges = BorderEdgesOfCode(code); edges >= 0) {
        border(static_cast<unsigned>(edges));
        return;
    }
    if (code.first == 'a') {
        const char b = code.second;
        if (cellOpen_ && (b == 'l' || b == 'e' || b == 'i'))
            alignment_ = b == 'l'   ? CellAlignment::Left
                         : b == 'e' ? CellAlignment::Centre
                                    : CellAlignment::Right;
        if (!started_ && (b == 'c' || b == 'r'))
            lineAligned(b == 'c' ? CellAlignment::Centre : CellAlignment::Right);
    }
}

bool MarkupWalker::applyPosition(const MarkupToken& code) {
    const int digit = CodeDigit(code);
    if (digit >= 0) {
        switch (code.first) {
        case 'i':
            // Each digit code rewrites one decimal place of the pointer and keeps the other
            // places. Starting from 345, "/i2" gives 245, "/n7" gives 375 and "/p9" gives 349.
            pointer_ = pointer_ % 100 + 100 * digit;
            return true;
        case 'n':
            pointer_ = pointer_ / 100 * 100 + 10 * digit + pointer_ % 10;
            return true;
        case 'p':
            pointer_ = pointer_ / 10 * 10 + digit;
            return true;
        default:
            return false;
        }
    }
    // "/i+" and "/i-" step the pointer with no bound, so "/i-" at 0 gives -1. "/id" closes the
    // cell and drops its alignment, so a later "/al", "/ae" or "/ai" is ignored until "/ie" opens
    // a cell again.
    if (code.first != 'i') return false;
    switch (code.second) {
    case '+':
        ++pointer_;
        return true;
    case '-':
        --pointer_;
        return true;
    case 'r':
        pointer_ = 0;
        return true;
    case 'c':
        mark_ = pointer_;
        return true;
    case 'x':
        std::swap(pointer_, mark_);
        return true;
    case 'e':
        cellOpen_ = true;
        cellOpened();
        return true;
    case 'd':
        cellOpen_ = false;
        alignment_ = CellAlignment::None;
        return true;
    default:
        return false;
    }
}

} // namespace skarvion
