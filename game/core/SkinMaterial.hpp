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

// The material of the saved skin in use (0 free, 1 diamond, 2 video); none for another value.
inline const engine::render::Material* SkinUsedBy(const SkinMaterial& skins, int skinUsedByNow) {
    switch (skinUsedByNow) {
    case 0:
        return &skins.FreeSkin;
    case 1:
        return &skins.DiamondSkin;
    case 2:
        return &skins.ADSkin;
    default:
        return nullptr;
    }
}

} // namespace game
