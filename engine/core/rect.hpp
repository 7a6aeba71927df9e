#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left, y up) or in a canvas's units,
// shared by the interface's layout and the renderer's draw list.

#include "engine/core/math.hpp"

namespace engine {

struct Rect {
    float x = 0.0f; // left
    float y = 0.0f; // bottom
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so two touching rectangles both claim their shared edge.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
