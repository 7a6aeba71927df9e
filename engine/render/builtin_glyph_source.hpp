#pragma once
// The font that needs no file: Dear ImGui's embedded bitmap-style face, scaled to the asked
// size. Plain but always there, so a missing font file never leaves a label empty.

#include "engine/render/glyph_source.hpp"

#include <memory>
#include <vector>

struct ImFontAtlas;

namespace engine::render {

class BuiltinGlyphSource final : public GlyphSource {
  public:
    BuiltinGlyphSource();
    ~BuiltinGlyphSource() override;
    BuiltinGlyphSource(const BuiltinGlyphSource&) = delete;
    BuiltinGlyphSource& operator=(const BuiltinGlyphSource&) = delete;

    FontMetrics Metrics(int pixelSize) override;
    float Advance(char32_t codepoint, int pixelSize) override;
    GlyphBitmap Render(char32_t codepoint, int pixelSize) override;
    std::string_view Name() const override { return "built-in"; }

  private:
    std::unique_ptr<ImFontAtlas> atlas_;
    const unsigned char* pixels_ = nullptr; // owned by atlas_
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
};

} // namespace engine::render
