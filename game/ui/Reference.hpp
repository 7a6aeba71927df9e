#pragma once
// One hero's three pictures, in its free, diamond and rewarded-video skins (the HUD shows the
// one of the skin the hero wears).

#include "engine/core/sprite.hpp"
#include "game/core/CharacterType.hpp"

namespace game {

struct Reference {
    game::CharacterType CharacterType = game::CharacterType::Korvath;
    engine::Sprite FreeSprite;
    engine::Sprite DiamondSprite;
    engine::Sprite ADSprite;
};

} // namespace game
