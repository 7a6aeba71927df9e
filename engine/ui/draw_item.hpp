#pragma once
// One visible graphic as the renderer needs it, in screen pixels (origin bottom-left, y up).

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class Graphic;
class Image;
class Text;

struct DrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr; // exactly one of image and text is set
    const Text* text = nullptr;
    int sortingOrder = 0;         // of the canvas layer it belongs to
    Rect rect;                    // the element's rectangle before rotation, scale applied
    Vec2 pivot{0.5f, 0.5f};       // fraction of rect the rotation turns about
    float rotationDegrees = 0.0f; // counter-clockwise, accumulated down the hierarchy
    Color color;                  // colour x tint, alpha x every canvas group above
    float alpha = 1.0f;           // color.a, for convenience
    float pixelScale = 1.0f;      // screen pixels per canvas unit here (for font sizes)
};

} // namespace engine::ui
