#pragma once
// Glyphs of a TrueType font through SDL_ttf, one opened face per pixel size.

#include "engine/render/glyph_source.hpp"

#include <SDL_ttf.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine::render {

class TtfGlyphSource final : public GlyphSource {
  public:
    // Null (with a logged reason) when SDL_ttf cannot start or the file is not a font.
    static std::unique_ptr<TtfGlyphSource> Open(const std::filesystem::path& path);
    ~TtfGlyphSource() override;
    TtfGlyphSource(const TtfGlyphSource&) = delete;
    TtfGlyphSource& operator=(const TtfGlyphSource&) = delete;

    FontMetrics Metrics(int pixelSize) override;
    float Advance(char32_t codepoint, int pixelSize) override;
    float Kerning(char32_t left, char32_t right, int pixelSize) override;
    GlyphBitmap Render(char32_t codepoint, int pixelSize) override;
    std::string_view Name() const override { return name_; }

  private:
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    TtfGlyphSource(std::filesystem::path path, FontPtr first, int firstSize);
    TTF_Font* Face(int pixelSize);
    // The code point itself, or '?' when the font has no glyph for it.
    char32_t Available(TTF_Font* face, char32_t codepoint) const;

    std::filesystem::path path_;
    std::string name_;
    std::map<int, FontPtr> faces_;
};

} // namespace engine::render
