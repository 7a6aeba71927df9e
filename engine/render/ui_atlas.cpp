/*
 * Packs sprites and glyphs into one square CPU picture and remembers where each went. Sprite() and
 * Glyph() look in their maps first; on a miss they make the picture and hand it to Place(), which
 * packs it, growing the atlas as needed, copies the pixels and marks the rows dirty.
 * TakeDirtyRows() hands those rows over once and clears them. When even the largest size is full,
 * both lookups return null and cache nothing, so the request can be repeated after Reset().
 */
#include "engine/render/ui_atlas.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_raster.hpp"

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

constexpr int kWhiteSize = 4;

// Nearest-pixel shrink of a picture too large for the atlas.
Image Shrink(const Image& in, int maxSide) {
    // One factor for both sides keeps the proportions: 4096x2048 with maxSide 1024 gives s 0.25
    // and 1024x512. The floor of 1 keeps a thin picture from vanishing, as 4096x2 would get a
    // height of 0.
    const float s = static_cast<float>(maxSide) / static_cast<float>(std::max(in.width, in.height));
    Image out(std::max(1, static_cast<int>(static_cast<float>(in.width) * s)),
              std::max(1, static_cast<int>(static_cast<float>(in.height) * s)));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::min(in.width - 1, static_cast<int>(static_cast<float>(x) / s));
            const int sy = std::min(in.height - 1, static_cast<int>(static_cast<float>(y) / s));
            std::memcpy(out.Pixel(x, y), in.Pixel(sx, sy), 4);
        }
    }
    return out;
}

} // namespace

// Both sizes are held to at least 6, the white square's 4 plus 2, so that it has room when Reset()
// places it.
UiAtlas::UiAtlas(int maxSize, int startSize)
    : maxSize_(std::max(maxSize, kWhiteSize + 2)),
      pixels_(std::clamp(startSize, kWhiteSize + 2, maxSize_),
              std::clamp(startSize, kWhiteSize + 2, maxSize_)),
      packer_(pixels_.width) {
    Reset();
}

void UiAtlas::Reset() {
    sprites_.clear();
    glyphs_.clear();
    packer_.Clear();
    std::fill(pixels_.rgba.begin(), pixels_.rgba.end(), std::uint8_t{0});
    white_ = *Place(Image(kWhiteSize, kWhiteSize, Color::White()));
    // Sample the middle of the white square so filtering never reaches its padding.
    white_ = {white_.x + 1, white_.y + 1, kWhiteSize - 2, kWhiteSize - 2};
    // Set after Place(), which marks only the white square's rows, because the fill above changed
    // the whole picture.
    dirtyFirst_ = 0;
    dirtyLast_ = pixels_.height;
}

void UiAtlas::Grow() {
    const int old = Size();
    const int size = std::min(old * 2, maxSize_);
    Image grown(size, size);
    const auto row = static_cast<std::size_t>(old) * 4;
    // Rows keep their x and y, so stored regions, which are in pixels, still hold after growing.
    for (int y = 0; y < old; ++y)
        std::memcpy(grown.Pixel(0, y), pixels_.Pixel(0, y), row);
    pixels_ = std::move(grown);
    packer_.Grow(size);
    dirtyFirst_ = 0; // the texture is made again at the new size
    dirtyLast_ = size;
    log::Debug("render: interface atlas grown to {}x{}", size, size);
}

std::optional<AtlasRegion> UiAtlas::Place(const Image& picture) {
    auto region = packer_.Insert(picture.width, picture.height);
    // Each round doubles the side up to the limit: 256 tries 512, 1024 and 2048 before giving up.
    while (!region && Size() < maxSize_) {
        Grow();
        region = packer_.Insert(picture.width, picture.height);
    }
    if (!region) return std::nullopt;
    const auto row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(pixels_.Pixel(region->x, region->y + y), picture.Pixel(0, y), row);
    }
    MarkDirty(*region);
    return region;
}

void UiAtlas::MarkDirty(const AtlasRegion& region) {
    // Equal ends mean nothing is dirty. Otherwise one range covers old and new, so [10, 20) with
    // [50, 60) becomes [10, 60).
    if (dirtyFirst_ == dirtyLast_) {
        dirtyFirst_ = region.y;
        dirtyLast_ = region.y + region.height;
    } else {
        dirtyFirst_ = std::min(dirtyFirst_, region.y);
        dirtyLast_ = std::max(dirtyLast_, region.y + region.height);
    }
}

const AtlasSprite* UiAtlas::Sprite(const render::Sprite& sprite) {
    if (sprite.shape == SpriteShape::Plain) {
        const auto [it, added] = sprites_.try_emplace("plain", AtlasSprite{white_, 1});
        return &it->second;
    }
    std::string key = sprite.Key();
    if (auto it = sprites_.find(key); it != sprites_.end()) return &it->second;
    Image picture = RasterizeSprite(sprite);
    const int pictureSize = std::max(picture.width, picture.height);
    const int maxSide = maxSize_ / 2;
    if (pictureSize > maxSide) {
        log::Info("sprite '{}' ({}x{}) shrunk to fit the interface atlas", key, picture.width,
                  picture.height);
        picture = Shrink(picture, maxSide);
    }
    const auto region = Place(picture);
    if (!region) return nullptr;
    return &sprites_.emplace(std::move(key), AtlasSprite{*region, pictureSize}).first->second;
}

const AtlasGlyph* UiAtlas::Glyph(GlyphSource& font, char32_t codepoint, int pixelSize) {
    // Size in the high half, code point in the low: 'A' (0x41) at 16 px is 0x1000000041.
    const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    const GlyphBitmap bitmap = font.Render(codepoint, pixelSize);
    AtlasGlyph glyph{{}, bitmap.left, bitmap.top};
    // An inkless glyph skips packing but is still stored, so the next request does not render it
    // again.
    if (bitmap.width > 0 && bitmap.height > 0) {
        Image picture(bitmap.width, bitmap.height, Color::White());
        for (std::size_t i = 0; i < bitmap.alpha.size(); ++i)
            picture.rgba[i * 4 + 3] = bitmap.alpha[i];
        const auto region = Place(picture);
        if (!region) return nullptr;
        glyph.region = *region;
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

std::optional<std::pair<int, int>> UiAtlas::TakeDirtyRows() {
    if (dirtyFirst_ == dirtyLast_) return std::nullopt;
    const std::pair<int, int> rows{dirtyFirst_, dirtyLast_};
    dirtyFirst_ = dirtyLast_ = 0;
    return rows;
}

} // namespace engine::render
