#include "engine/render/atlas_packer.hpp"

#include <algorithm>

namespace engine::render {

AtlasPacker::AtlasPacker(int size, int padding)
    : size_(std::max(size, 1)), padding_(std::max(padding, 0)) {}

std::optional<AtlasRegion> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int w = width + 2 * padding_;
    const int h = height + 2 * padding_;
    if (w > size_ || h > size_) return std::nullopt;
    if (shelfX_ + w > size_) { // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > size_) return std::nullopt;
    const AtlasRegion region{shelfX_ + padding_, shelfY_ + padding_, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return region;
}

void AtlasPacker::Grow(int size) {
    size_ = std::max(size_, size);
}

void AtlasPacker::Clear() {
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

} // namespace engine::render
