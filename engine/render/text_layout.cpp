/*
 * Places a text item's glyphs in its rectangle and reports the bounds of the block. LayoutText
 * decodes the text, splits it at newlines, wraps each paragraph if asked, then aligns the lines; y
 * points up, so later lines subtract from blockTop. Width and the placement loop must add advances
 * and kerning alike, or centred and right-aligned lines would sit wrongly.
 */
#include "engine/render/text_layout.hpp"

#include "engine/render/utf8.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

float Width(std::u32string_view text, GlyphMetricsSource& font, int size) {
    float w = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) w += font.Kerning(text[i - 1], text[i], size);
        w += font.Advance(text[i], size);
    }
    return w;
}

// Greedy word wrap: a word that alone is wider than the limit gets a line of its own.
void WrapInto(std::vector<Line>& lines, std::u32string_view paragraph, float limit,
              GlyphMetricsSource& font, int size) {
    Line current;
    std::size_t start = 0;
    // The <= gives an empty paragraph one pass with an empty word, so a blank line still takes up
    // its height.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(U' ', start);
        if (end == std::u32string_view::npos) end = paragraph.size();
        const std::u32string_view word = paragraph.substr(start, end - start);
        const std::u32string candidate = current.text.empty()
                                             ? std::u32string(word)
                                             : current.text + U' ' + std::u32string(word);
        const float candidateWidth = Width(candidate, font, size);
        // An empty line accepts a word of any width, so an overlong one does not leave a blank
        // line before it. With a limit of 100, a candidate of 110 sends the current line off and
        // the word starts the next.
        if (!current.text.empty() && candidateWidth > limit) {
            lines.push_back(std::move(current));
            current = Line{std::u32string(word), Width(word, font, size)};
        } else {
            current = Line{candidate, candidateWidth};
        }
        start = end + 1;
    }
    lines.push_back(std::move(current));
}

} // namespace

int TextPixelSize(float fontSize) {
    // Rounding NaN or infinity to an integer has no meaningful result, so they are caught first.
    // Otherwise 13.5 gives 14, 0 gives 1 and 1000 gives 256.
    if (!std::isfinite(fontSize)) return 1;
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 256);
}

TextLayout LayoutText(const TextItem& text, GlyphMetricsSource& font) {
    TextLayout layout;
    layout.pixelSize = TextPixelSize(text.fontSize);
    const int size = layout.pixelSize;
    const FontMetrics m = font.Metrics(size);

    std::vector<Line> lines;
    const std::u32string all = DecodeUtf8(text.text);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        const std::u32string_view paragraph = std::u32string_view(all).substr(start, end - start);
        if (text.wrap) {
            WrapInto(lines, paragraph, text.rect.width, font, size);
        } else {
            lines.push_back({std::u32string(paragraph), Width(paragraph, font, size)});
        }
        start = end + 1;
    }

    // Even empty text yields one line, so size() - 1 cannot wrap around. Three lines with
    // lineHeight 20, ascent 15 and descent 5 make 60.
    const float blockHeight =
        static_cast<float>(lines.size() - 1) * m.lineHeight + m.ascent + m.descent;
    // Centred by default: a block of 60 in a height of 100 starts 80 above the bottom, leaving 20
    // on either side.
    float blockTop = text.rect.y + (text.rect.height + blockHeight) / 2.0f;
    if (text.verticalAlign == VAlign::Top) blockTop = text.rect.Top();
    if (text.verticalAlign == VAlign::Bottom) blockTop = text.rect.y + blockHeight;

    float left = text.rect.Right();
    float right = text.rect.x;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = text.rect.x + (text.rect.width - line.width) / 2.0f;
        if (text.align == HAlign::Left) x = text.rect.x;
        if (text.align == HAlign::Right) x = text.rect.Right() - line.width;
        x = std::round(x);
        const float baseline =
            std::round(blockTop - m.ascent - static_cast<float>(i) * m.lineHeight);
        left = std::min(left, x);
        right = std::max(right, x + line.width);
        layout.lineWidths.push_back(line.width);
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            const char32_t c = line.text[k];
            if (k > 0) x += font.Kerning(line.text[k - 1], c, size);
            // Only the stored position is rounded; x keeps its fraction, so rounding errors do not
            // build up along the line.
            layout.glyphs.push_back({c, {std::round(x), baseline}});
            x += font.Advance(c, size);
        }
    }
    layout.bounds = {left, blockTop - blockHeight, std::max(right - left, 0.0f), blockHeight};
    return layout;
}

} // namespace engine::render
