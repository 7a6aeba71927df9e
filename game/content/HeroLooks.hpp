#pragma once
// How each hero and its costume pieces look, made in code: a palette per hero and skin, and
// simple shapes per body-part slot.

#include "engine/core/color.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

namespace game::content {

struct HeroPalette {
    engine::Color suit; // the costume's main colour
    engine::Color trim; // its second colour
    engine::Color skin; // the bare body
};

// The free skin is the hero's own colours; the diamond skin trims them in gold; the video skin
// swaps suit and trim.
HeroPalette PaletteOf(CharacterType hero, SkinType skin = SkinType::FreeSkin);

struct PieceShape {
    engine::render::MeshKind mesh;
    engine::Vec3 size;
};

// The shape a slot's piece has on the track (and in the slot once collected).
PieceShape PieceShapeOf(BodyParts slot);

} // namespace game::content
