#pragma once
// Where a font's glyphs come from: metrics for layout and alpha bitmaps for the glyph atlas,
// at a whole pixel size.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::render {

struct FontMetrics {
    float ascent = 0.0f;  // baseline to the top of the tallest glyph, pixels
    float descent = 0.0f; // baseline down to the lowest point, pixels (positive)
    float lineHeight = 0.0f;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha; // top row first
    int left = 0;                    // from the pen position to the bitmap's left edge
    int top = 0;                     // from the baseline up to the bitmap's top edge
};

// What text layout needs: metrics only, so layouts can be tested without a font file.
class GlyphMetricsSource {
  public:
    virtual ~GlyphMetricsSource() = default;
    virtual FontMetrics Metrics(int pixelSize) = 0;
    virtual float Advance(char32_t codepoint, int pixelSize) = 0;
    // Extra space between a pair of glyphs (negative to tuck them together).
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*pixelSize*/) { return 0.0f; }
};

class GlyphSource : public GlyphMetricsSource {
  public:
    virtual GlyphBitmap Render(char32_t codepoint, int pixelSize) = 0;
    virtual std::string_view Name() const = 0;
};

} // namespace engine::render
