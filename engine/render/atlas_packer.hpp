#pragma once
// Shelf packing of rectangles into a square texture: rows of boxes, each box going to the row
// it fits with the least height to spare (the last row may grow taller), a new row when none
// has room. Good enough for glyphs and small sprites, which arrive in similar heights; rows
// made before the square grew fill up to its new width.

#include <optional>
#include <vector>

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
    // are, and every row can use the new width.
    void Grow(int size);
    int Size() const { return size_; }

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0; // width taken from the left
    };

    int size_;
    int padding_;
    std::vector<Shelf> shelves_;
};

} // namespace engine::render
