#pragma once
// Shelf packing of rectangles into a square texture: rows of boxes, a new row when one fills.
// Good enough for glyphs and small sprites, which arrive in similar heights.

#include <optional>

namespace engine::render {

struct AtlasRegion {
    int x = 0; // pixels from the atlas's left
    int y = 0; // pixels from the atlas's top
    int width = 0;
    int height = 0;
    friend bool operator==(const AtlasRegion&, const AtlasRegion&) = default;
};

class AtlasPacker {
  public:
    // `padding` empty pixels are kept around every box, so filtering never bleeds.
    explicit AtlasPacker(int size, int padding = 1);

    // Null when the box does not fit in what is left.
    std::optional<AtlasRegion> Insert(int width, int height);
    void Clear();
    // Widens and deepens the square to `size` (never narrower): boxes placed stay where they
    // are, the open shelf and those after it use the new width.
    void Grow(int size);
    int Size() const { return size_; }

  private:
    int size_;
    int padding_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace engine::render
