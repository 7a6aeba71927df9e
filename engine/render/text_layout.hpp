#pragma once
// Places the glyphs of a text run in its rectangle: lines broken at '\n' (and at spaces when
// wrapping), each line aligned left, centred or right, the block aligned top, middle or bottom.
// Pen positions are whole pixels so glyphs land on the pixel grid.

#include "engine/render/canvas_draw_list.hpp"
#include "engine/render/glyph_source.hpp"

#include <string>
#include <vector>

namespace engine::render {

struct PlacedGlyph {
    char32_t codepoint = 0;
    Vec2 pen{}; // on the baseline, screen pixels (y up)
};

struct TextLayout {
    int pixelSize = 0; // the size glyphs are drawn at
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    Rect bounds; // the lines' extent, from the top of the first to the bottom of the last
};

// Font sizes are drawn at whole pixels between 1 and 256.
int TextPixelSize(float fontSize);

TextLayout LayoutText(const TextItem& text, GlyphMetricsSource& font);

} // namespace engine::render
