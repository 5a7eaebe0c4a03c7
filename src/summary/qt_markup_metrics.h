#pragma once

// Text measuring of the markup layout with Qt fonts.

#include "summary/markup_layout.h"

#include <QFont>
#include <QFontMetrics>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace skarvion {

// Hashes std::string and std::string_view alike, so a width is looked up
// without copying the text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

class QtMarkupMetrics final : public MarkupMetrics {
  public:
    // `family` supplies the face; style and size come from each MarkupFont.
    explicit QtMarkupMetrics(const QFont& family);

    int textWidth(std::string_view text, const MarkupFont& font) const override;
    int textHeight(const MarkupFont& font) const override;
    int ascent(const MarkupFont& font) const;

    // The Qt font of a markup font; sizes below one point draw at one point.
    QFont qfont(const MarkupFont& font) const;

  private:
    // One font's metrics and the widths measured with it so far: a list lays
    // out the same labels on every paint, and shaping a text is what costs.
    struct Measured {
        QFontMetrics metrics;
        std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths;
    };

    Measured& measured(const MarkupFont& font) const;

    QFont family_;
    mutable std::map<std::tuple<bool, bool, bool, int>, Measured> cache_;
};

// The markup base font of a widget font (its style and its size in points).
MarkupFont MarkupFontOf(const QFont& font);

} // namespace skarvion
