// Text layout with a font of fixed metrics: alignment, line breaks, wrapping and UTF-8.
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Every glyph is 10 px wide at size 20 (scaled with the size); ascent 16, descent 4, lines 24.
class FixedFont : public GlyphMetricsSource {
  public:
    FontMetrics Metrics(int size) override {
        const float k = static_cast<float>(size) / 20.0f;
        return {16 * k, 4 * k, 24 * k};
    }
    // The code point is ignored, so a line's width is its number of characters times the advance.
    // At size 20 "abcd" is 40 wide, and the expected numbers below rest on that.
    float Advance(char32_t, int size) override { return 10.0f * static_cast<float>(size) / 20.0f; }
};

// Builds the item most of these tests start from. Size 20 makes the font's scale exactly 1, so its
// metrics apply as they are, and the rect is given as x, y, width, height. Tests change the
// returned copy when they need another width or wrapping.
TextItem Text(std::string text, HAlign h = HAlign::Center, VAlign v = VAlign::Middle) {
    TextItem t;
    t.text = std::move(text);
    t.rect = {100, 200, 200, 100};
    t.fontSize = 20;
    t.align = h;
    t.verticalAlign = v;
    return t;
}

struct AlignCase {
    HAlign h;
    VAlign v;
    // Left starts at 100, Center at 100 + (200 - 40) / 2 = 180 and Right at 300 - 40 = 260.
    float firstPenX;
    // The y axis points up. Top hangs the ascent from the upper edge, 300 - 16 = 284. Middle puts
    // the 20 tall line's top at 260, so 260 - 16 = 244. Bottom rests the descent on the lower
    // edge, 200 + 4 = 204.
    float baseline;
};

class TextAlignTest : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheLineInItsRect) {
    FixedFont font;
    const TextLayout layout = LayoutText(Text("abcd", GetParam().h, GetParam().v), font);
    // An assertion, because the indexing below would read out of range if glyphs were missing.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[0].pen.x, GetParam().firstPenX);
    EXPECT_EQ(layout.glyphs[0].pen.y, GetParam().baseline);
    // The fourth glyph stands three advances of 10 after the first.
    EXPECT_EQ(layout.glyphs[3].pen.x, GetParam().firstPenX + 30);
}

// The rect spans x 100..300, y 200..300; one line is 40 wide and 20 tall (16 up, 4 down).
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         testing::Values(AlignCase{HAlign::Left, VAlign::Top, 100, 284},
                                         AlignCase{HAlign::Center, VAlign::Middle, 180, 244},
                                         AlignCase{HAlign::Right, VAlign::Bottom, 260, 204}));

TEST(TextLayout, LineBreaksStackLinesByTheLineHeight) {
    FixedFont font;
    const TextLayout layout = LayoutText(Text("ab\nabcd", HAlign::Left, VAlign::Top), font);
    ASSERT_EQ(layout.lineWidths, (std::vector<float>{20, 40}));
    // The line break itself yields no glyph: seven characters give six glyphs, and index 2 is the
    // first of the second line.
    ASSERT_EQ(layout.glyphs.size(), 6u);
    EXPECT_EQ(layout.glyphs[0].pen.y, 284);
    // One line height lower: 284 - 24 = 260.
    EXPECT_EQ(layout.glyphs[2].pen.y, 260);
    EXPECT_EQ(layout.glyphs[2].pen.x, 100);
    // Only the step between lines uses the line height: 16 up, 24 between the baselines and 4 down
    // make 44, not 2 * 24.
    EXPECT_EQ(layout.bounds.height, 44);
}

TEST(TextLayout, CentredBlockOfTwoLinesStaysCentred) {
    FixedFont font;
    const TextLayout layout = LayoutText(Text("ab\ncd"), font);
    const float middle = layout.bounds.y + layout.bounds.height / 2;
    // The rect's own middle, 200 + 100 / 2. It holds whichever way the block's 44 px are split
    // between its lines.
    EXPECT_EQ(middle, 250);
}

TEST(TextLayout, WrapBreaksAtSpacesToFitTheWidth) {
    FixedFont font;
    TextItem t = Text("aaaa bbbb cccc", HAlign::Left, VAlign::Top);
    t.rect.width = 95; // "aaaa bbbb" is 90 wide
    t.wrap = true;
    // The space at the break counts in neither line, otherwise the first would be 100 wide.
    EXPECT_EQ(LayoutText(t, font).lineWidths, (std::vector<float>{90, 40}));
    t.rect.width = 30; // words wider than the rect still get a line each
    EXPECT_EQ(LayoutText(t, font).lineWidths, (std::vector<float>{40, 40, 40}));
    t.wrap = false;
    // The rect is still 30 wide, but without wrapping all 14 characters stay on one line and run
    // past it.
    EXPECT_EQ(LayoutText(t, font).lineWidths, (std::vector<float>{140}));
}

// "AV" tucks together by 3 px.
class KerningFont : public FixedFont {
  public:
    // The order of the pair matters: V followed by A gets no kerning.
    float Kerning(char32_t l, char32_t r, int) override {
        return l == U'A' && r == U'V' ? -3.0f : 0.0f;
    }
};

TEST(TextLayout, KerningMovesThePairAndCountsInTheLineWidth) {
    KerningFont font;
    const TextLayout layout = LayoutText(Text("AVA", HAlign::Left), font);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].pen.x - layout.glyphs[0].pen.x, 7.0f);
    EXPECT_EQ(layout.glyphs[2].pen.x - layout.glyphs[1].pen.x, 10.0f);
    // Three advances less one tuck: 30 - 3 = 27.
    EXPECT_EQ(layout.lineWidths[0], 27.0f);
}

TEST(TextLayout, EmptyTextHasNoGlyphsAndFontSizesAreClamped) {
    FixedFont font;
    EXPECT_TRUE(LayoutText(Text(""), font).glyphs.empty());
    // Sizes are rounded to whole pixels and held within 1..256, so 0.2 rounds to 0 and is raised
    // to 1. NaN needs a defined answer too, since converting it to an integer is undefined
    // behaviour.
    EXPECT_EQ(TextPixelSize(0.2f), 1);
    EXPECT_EQ(TextPixelSize(31.6f), 32);
    EXPECT_EQ(TextPixelSize(1e9f), 256);
    EXPECT_EQ(TextPixelSize(std::numeric_limits<float>::quiet_NaN()), 1);
}

struct Utf8Case {
    std::string bytes;
    // Malformed input never stops the decoding. In the cases below each byte that cannot be used
    // becomes one U+FFFD, so a three-byte surrogate gives three of them, while a valid byte after
    // a broken start, such as the bracket, is kept.
    std::u32string expected;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    testing::Values(Utf8Case{"Lv 1", U"Lv 1"}, Utf8Case{"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                    Utf8Case{"\xE2\x82\xAC", U"\u20AC"},
                    Utf8Case{"\xF0\x9F\x92\x8E", U"\U0001F48E"},
                    Utf8Case{"a\xFFz", U"a\uFFFDz"},                 // a byte that starts nothing
                    Utf8Case{"a\xC3", U"a\uFFFD"},                   // cut off at the end
                    Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
                    Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
                    Utf8Case{"\xE2\x28\xA1", U"\uFFFD(\uFFFD"}));    // bad continuation

} // namespace
} // namespace engine::render
