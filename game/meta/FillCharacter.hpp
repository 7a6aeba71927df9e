#pragma once
// One hero to be earned on the win screen's unlock bar: its picture and how many won levels
// fill its bar.

#include "engine/core/sprite.hpp"
#include "game/core/CharacterType.hpp"

namespace game {

struct FillCharacter {
    game::CharacterType CharacterType = game::CharacterType::Duskren;
    engine::Sprite CharacterSprite;
    int LevelsToUnlock = 1; // below 1 counts as 1
};

} // namespace game
