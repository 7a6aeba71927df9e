#pragma once
// The one texture the canvas draws from: sprite pictures and glyphs (white, with coverage in
// alpha) packed side by side, so a whole canvas can go out in one draw call. CPU side only;
// the renderer uploads the rows that changed. It starts small and doubles its side when full,
// up to its largest: the first screens hold a few sprites and glyphs, and a 2048 x 2048 square
// costs 16 MiB here and as much again in the driver.

#include "engine/render/atlas_packer.hpp"
#include "engine/render/glyph_source.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine::render {

struct AtlasSprite {
    AtlasRegion region;
    int pictureSize = 0; // side of the picture before any downscaling, for slicing borders
};

struct AtlasGlyph {
    AtlasRegion region; // empty for glyphs with no ink (spaces)
    int left = 0;
    int top = 0;
};

class UiAtlas {
  public:
    explicit UiAtlas(int maxSize = 2048, int startSize = 256);

    // A small opaque white square for untextured quads; always present.
    const AtlasRegion& White() const { return white_; }
    // Null when the atlas is full at its largest (Reset() and try again). May grow the atlas,
    // which moves every region's texture coordinates (they are fractions of Size()).
    const AtlasSprite* Sprite(const render::Sprite& sprite);
    const AtlasGlyph* Glyph(GlyphSource& font, char32_t codepoint, int pixelSize);

    // Forgets every sprite and glyph; the white square stays.
    void Reset();

    int Size() const { return pixels_.width; }
    int MaxSize() const { return maxSize_; }
    const Image& Pixels() const { return pixels_; }
    // Rows changed since the last call, as [first, last); empty when nothing changed.
    std::optional<std::pair<int, int>> TakeDirtyRows();

  private:
    std::optional<AtlasRegion> Place(const Image& picture);
    void MarkDirty(const AtlasRegion& region);
    void Grow();

    int maxSize_;
    Image pixels_;
    AtlasPacker packer_;
    AtlasRegion white_;
    std::unordered_map<std::string, AtlasSprite> sprites_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int dirtyFirst_ = 0;
    int dirtyLast_ = 0;
};

} // namespace engine::render
