/*
 * Measures markup text with Qt fonts of one face. It caches a QFontMetrics for each style and
 * size, and under each one the widths already measured. Widths are keyed by the raw Windows-1251
 * bytes, while the measuring itself is done on the converted Unicode text.
 */
#include "summary/qt_markup_metrics.h"

#include "model/windows1251.h"

#include <algorithm>
#include <string>

namespace skarvion {

namespace {

constexpr std::size_t MaxCachedWidths = 4096; // texts per font

} // namespace

QtMarkupMetrics::QtMarkupMetrics(const QFont& family) : family_(family) {}

QFont QtMarkupMetrics::qfont(const MarkupFont& font) const {
    QFont result = family_;
    result.setPointSize(std::max(1, font.size));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QtMarkupMetrics::Measured& QtMarkupMetrics::measured(const MarkupFont& font) const {
    // The face is fixed by family_, so the style flags and the size alone pick the entry. std::map
    // keeps the returned reference valid while further entries are added.
    const auto key = std::make_tuple(font.bold, font.italic, font.underline, font.size);
    auto found = cache_.find(key);
    if (found == cache_.end())
        found = cache_.emplace(key, Measured{QFontMetrics(qfont(font)), {}}).first;
    return found->second;
}

int QtMarkupMetrics::textWidth(std::string_view text, const MarkupFont& font) const {
    // Empty text returns 0 without creating a cache entry.
    if (text.empty()) return 0;
    Measured& m = measured(font);
    if (const auto known = m.widths.find(text); known != m.widths.end()) return known->second;
    // Texts typed by the user come and go; the cache is emptied rather than
    // let grow without end.
    if (m.widths.size() >= MaxCachedWidths) m.widths.clear();
    const int width = m.metrics.horizontalAdvance(FromWindows1251(std::string(text)));
    m.widths.emplace(std::string(text), width);
    return width;
}

int QtMarkupMetrics::textHeight(const MarkupFont& font) const {
    return measured(font).metrics.height();
}

int QtMarkupMetrics::ascent(const MarkupFont& font) const {
    return measured(font).metrics.ascent();
}

MarkupFont MarkupFontOf(const QFont& font) {
    MarkupFont result;
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    // A font sized in pixels has no point size, so its pixels are turned into points at 96 per
    // inch, rounded. For example, 13 px gives (936+48)/96 = 10.
    result.size = font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() * 72 + 48) / 96;
    return result;
}

} // namespace skarvion
