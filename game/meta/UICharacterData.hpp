#pragma once
// The store screen's pictures of one hero's three skins.

#include "game/core/CharacterType.hpp"
#include "game/meta/HeroPicture.hpp"

namespace game {

struct UICharacterData {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    HeroPicture FreeSprite;
    HeroPicture DiamondSprite;
    HeroPicture ADSprite;
};

} // namespace game
