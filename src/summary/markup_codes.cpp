/*
 * Reads the slash markup of a formatted-list line. TokenizeMarkup cuts a line into tokens, each
 * holding the text before a code plus that code. The other functions interpret one code token
 * against a base look: ApplyFontCode changes style and size, ColourOfCode maps a colour code to
 * RGB, and CodeDigit reads a size step. Callers apply them token by token in line order, so what a
 * code does depends on the codes before it.
 */
#include "summary/markup_codes.h"

#include <algorithm>

namespace skarvion {

namespace {

// Only ASCII letters are lowered, so bytes above 127 pass unchanged whatever the locale.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

struct ColourCode {
    char letter;
    MarkupColour colour;
};

constexpr MarkupColour Gray{128, 128, 128};
constexpr MarkupColour Silver{192, 192, 192};

constexpr ColourCode ColourCodes[] = {
    {'a', {0, 255, 255}},   // aqua
    {'b', {0, 0, 255}},     // blue
    {'c', {0, 0, 0}},       // black
    {'d', Gray},            // gray
    {'e', {255, 255, 255}}, // white
    {'f', {255, 0, 255}},   // fuchsia
    {'g', {0, 128, 0}},     // green
    {'h', {0, 0, 128}},     // dark blue
    {'i', Silver},          // silver
    {'j', {255, 255, 0}},   // yellow
    {'k', Gray},            // gray
    {'l', {0, 255, 0}},     // lime
    {'m', {128, 0, 0}},     // maroon
    {'o', {128, 128, 0}},   // olive
    {'p', {128, 0, 128}},   // purple
    {'q', {0, 128, 128}},   // teal
    {'r', {255, 0, 0}},     // red
    {'s', Silver},          // silver
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Each code is a slash plus exactly two characters, so "ab/SBcd//e" gives {"ab", code s b}, {"cd",
// escaped slash} and a last token holding "e". A slash at the very end of the line leaves both
// code letters at their defaults.
std::vector<MarkupToken> TokenizeMarkup(std::string_view line) {
    std::vector<MarkupToken> tokens;
    tokens.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), '/')) + 1);
    std::size_t start = 0;
    for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
         slash = line.find('/', start)) {
        MarkupToken token;
        token.text = line.substr(start, slash - start);
        if (slash + 1 < line.size() && line[slash + 1] == '/') {
            token.kind = MarkupToken::Kind::EscapedSlash;
            start = slash + 2;
        } else {
            token.kind = MarkupToken::Kind::Code;
            if (slash + 1 < line.size()) token.first = lowerAscii(line[slash + 1]);
            if (slash + 2 < line.size()) token.second = lowerAscii(line[slash + 2]);
            // min keeps start inside the line when the end of the line cuts a code short.
            start = std::min(line.size(), slash + 3);
        }
        tokens.push_back(token);
    }
    MarkupToken end;
    end.text = line.substr(start);
    tokens.push_back(end);
    return tokens;
}

int CodeDigit(const MarkupToken& code) {
    return isDigit(code.second) ? code.second - '0' : -1;
}

// Returns whether the token was a font code. sb, si and su set bold, italic and underline; ss, sv
// and sl clear them. sn or ns restore the base style, and zn or nz the base size. z+ and z- step
// the size by one, zN adds N and dN (N from 1) subtracts N, so "/z4/d2" leaves the base size plus
// 2.
bool ApplyFontCode(MarkupFont& font, const MarkupToken& code, const MarkupFont& base) {
    if (code.kind != MarkupToken::Kind::Code) return false;
    const char a = code.first;
    const char b = code.second;
    const int digit = CodeDigit(code);
    if (a == 's') {
        switch (b) {
        case 'b':
            font.bold = true;
            return true;
        case 'i':
            font.italic = true;
            return true;
        case 'u':
            font.underline = true;
            return true;
        case 's':
            font.bold = false;
            return true;
        case 'v':
            font.italic = false;
            return true;
        case 'l':
            font.underline = false;
            return true;
        case 'n':
            break;
        default:
            return false;
        }
    }
    if ((a == 's' && b == 'n') || (a == 'n' && b == 's')) {
        font.bold = base.bold;
        font.italic = base.italic;
        font.underline = base.underline;
        return true;
    }
    if ((a == 'z' && b == 'n') || (a == 'n' && b == 'z')) {
        font.size = base.size;
        return true;
    }
    if (a == 'z' && (b == '+' || b == '-' || digit >= 0)) {
        font.size += b == '+' ? 1 : b == '-' ? -1 : digit;
        return true;
    }
    if (a == 'd' && digit >= 1) {
        font.size -= digit;
        return true;
    }
    return false;
}

// The tokenizer has already lowered the letters. A letter missing from the table, or any code
// other than a colour code, gives nullopt so the caller keeps its colour.
std::optional<MarkupColour> ColourOfCode(const MarkupToken& code, const MarkupColour& base) {
    if (code.kind != MarkupToken::Kind::Code) return std::nullopt;
    if ((code.first == 'c' && code.second == 'n') || (code.first == 'n' && code.second == 'c'))
        return base;
    if (code.first != 'c') return std::nullopt;
    for (const ColourCode& entry : ColourCodes)
        if (entry.letter == code.second) return entry.colour;
    return std::nullopt;
}

} // namespace skarvion
