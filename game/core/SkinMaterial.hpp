#pragma once
// The materials of one hero's three skins, filled in the main scene.

#include "engine/render/material.hpp"
#include "game/core/CharacterType.hpp"

namespace game {

struct SkinMaterial {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    engine::render::Material FreeSkin;
    engine::render::Material DiamondSkin;
    engine::render::Material ADSkin;
};

} // namespace game
