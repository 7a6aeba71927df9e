/*
 * Builds ImGui's default font into a private atlas once and serves each requested size by scaling
 * that single raster. Metrics, Advance and Render share the factor from Scale, and the last two
 * look characters up through Find, so a glyph's spacing and its bitmap agree. The pixels belong to
 * the atlas and live only as long as it does.
 */
#include "engine/render/builtin_glyph_source.hpp"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace engine::render {
namespace {

float Scale(const ImFont& font, int pixelSize) {
    return static_cast<float>(std::max(pixelSize, 1)) / font.FontSize;
}

const ImFontGlyph* Find(ImFont& font, char32_t codepoint) {
    // ImWchar can be 16 bits wide, and cutting a larger code point down to that would show an
    // unrelated character, so it becomes '?'.
    const auto c = codepoint <= 0xFFFF ? static_cast<ImWchar>(codepoint) : ImWchar{'?'};
    const ImFontGlyph* glyph = font.FindGlyphNoFallback(c);
    return glyph ? glyph : font.FindGlyph(ImWchar{'?'});
}

} // namespace

BuiltinGlyphSource::BuiltinGlyphSource() : atlas_(std::make_unique<ImFontAtlas>()) {
    atlas_->AddFontDefault();
    atlas_->Build();
    atlas_->GetTexDataAsAlpha8(const_cast<unsigned char**>(&pixels_), &atlasWidth_, &atlasHeight_);
}

// Defined here because deleting the atlas needs the complete ImFontAtlas type, which the header
// only forward declares.
BuiltinGlyphSource::~BuiltinGlyphSource() = default;

FontMetrics BuiltinGlyphSource::Metrics(int pixelSize) {
    ImFont& font = *atlas_->Fonts[0];
    const float s = Scale(font, pixelSize);
    return {font.Ascent * s, -font.Descent * s, font.FontSize * s * 1.15f};
}

float BuiltinGlyphSource::Advance(char32_t codepoint, int pixelSize) {
    ImFont& font = *atlas_->Fonts[0];
    const ImFontGlyph* glyph = Find(font, codepoint);
    return glyph ? glyph->AdvanceX * Scale(font, pixelSize) : 0.0f;
}

GlyphBitmap BuiltinGlyphSource::Render(char32_t codepoint, int pixelSize) {
    ImFont& font = *atlas_->Fonts[0];
    const ImFontGlyph* g = Find(font, codepoint);
    GlyphBitmap out;
    if (!g || !g->Visible || !pixels_) return out;
    const float s = Scale(font, pixelSize);
    out.left = static_cast<int>(std::floor(g->X0 * s));
    // Y0 is measured down from the top of the line, so taking it from the ascent gives the
    // bitmap's top above the baseline.
    out.top = static_cast<int>(std::lround((font.Ascent - g->Y0) * s));
    out.width = std::max(1, static_cast<int>(std::lround((g->X1 - g->X0) * s)));
    out.height = std::max(1, static_cast<int>(std::lround((g->Y1 - g->Y0) * s)));
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    // Bilinear samples of the glyph's cell in ImGui's atlas.
    const float u0 = g->U0 * static_cast<float>(atlasWidth_),
                v0 = g->V0 * static_cast<float>(atlasHeight_);
    const float du =
        (g->U1 - g->U0) * static_cast<float>(atlasWidth_) / static_cast<float>(out.width);
    const float dv =
        (g->V1 - g->V0) * static_cast<float>(atlasHeight_) / static_cast<float>(out.height);
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, atlasWidth_ - 1);
        y = std::clamp(y, 0, atlasHeight_ - 1);
        return static_cast<float>(pixels_[y * atlasWidth_ + x]);
    };
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // The half pixels line up pixel centres with texel centres. When enlarging twofold, du
            // is 0.5 and column 0 samples u0 - 0.25: three quarters of the texel at u0 and one
            // quarter of its left neighbour.
            const float sx = u0 + (static_cast<float>(x) + 0.5f) * du - 0.5f;
            const float sy = v0 + (static_cast<float>(y) + 0.5f) * dv - 0.5f;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
            const float top = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
            const float bottom = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
            out.alpha[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>(
                std::lround(std::clamp(top * (1 - fy) + bottom * fy, 0.0f, 255.0f)));
        }
    }
    return out;
}

} // namespace engine::render
