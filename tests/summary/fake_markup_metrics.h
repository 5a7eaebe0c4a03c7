#pragma once

// Text measured without a font: half the point size a character, one more
// when bold; a line is the size plus 6 high. Layout tests know every width.

#include "summary/markup_layout.h"

namespace skarvion::testing {

class FakeMarkupMetrics final : public MarkupMetrics {
  public:
    int textWidth(std::string_view text, const MarkupFont& font) const override {
        return static_cast<int>(text.size()) * (font.size / 2 + (font.bold ? 1 : 0));
    }
    int textHeight(const MarkupFont& font) const override { return font.size + 6; }
};

} // namespace skarvion::testing
