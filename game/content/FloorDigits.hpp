#pragma once
// Text drawn on the floor with flat bars, seven-segment style: the digits and "x", enough for a
// zone's multiplier. Lies in the xz plane, reading from behind: its top toward +z.

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game::content {

// The bars of `text` centred at `centre` under `under`, glyphs `height` tall; characters other
// than digits and 'x' leave a gap. Returns how many bars it laid.
int AddFloorNumber(engine::GameObject& under, std::string_view text, engine::Vec3 centre,
                   float height, const engine::render::Material& material);

} // namespace game::content
