/*
 * Places padded boxes on shelves stacked down from the top of a square, remembering only the width
 * each shelf has used. Room is never given back box by box: Clear drops all the shelves at once
 * and keeps the grown size.
 */
#include "engine/render/atlas_packer.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine::render {

AtlasPacker::AtlasPacker(int size, int padding)
    : size_(std::max(size, 1)), padding_(std::max(padding, 0)) {}

std::optional<AtlasRegion> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int w = width + 2 * padding_;
    const int h = height + 2 * padding_;
    if (w > size_ || h > size_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.used + w > size_) continue;
        const bool last = &shelf == &shelves_.back();
        // Only the last shelf may grow taller, since nothing lies beneath it yet.
        if (h > shelf.height && !(last && shelf.y + h <= size_)) continue;
        if (!best || std::abs(shelf.height - h) < std::abs(best->height - h)) best = &shelf;
    }
    if (!best) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + h > size_) return std::nullopt;
        best = &shelves_.emplace_back(Shelf{y, h, 0});
    }
    // The region leaves the padding out: with padding 1, a 10x12 box in an empty atlas takes 12x14
    // and lands at (1, 1).
    const AtlasRegion region{best->used + padding_, best->y + padding_, width, height};
    best->used += w;
    best->height = std::max(best->height, h);
    return region;
}

void AtlasPacker::Grow(int size) {
    size_ = std::max(size_, size);
}

void AtlasPacker::Clear() {
    shelves_.clear();
}

} // namespace engine::render
