#pragma once
// Draws a sprite's picture on the CPU: anti-aliased shapes from signed distances, gradients,
// or a PNG file (a plain picture, with a warning, when the file cannot be read).

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine::render {

Image RasterizeSprite(const Sprite& sprite);

// Signed distance in pixels from a point to a rounded rectangle centred at the origin with
// the given half size: negative inside. Exposed for the tests of shape edges.
float RoundedRectDistance(Vec2 point, Vec2 halfSize, float radius);

} // namespace engine::render
