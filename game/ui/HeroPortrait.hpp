#pragma once
// Each hero's picture for the interface, made in code: a head-and-shoulders card in the hero's
// colours for a skin and its style (the palette and the headgear, cape, shoulders and emblem of
// its 3D body, game/content/HeroStyle), on a backdrop that tells the skin: daylight for the free
// skin, gold for the diamond skin, violet for the video skin.

#include "engine/core/sprite.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"
#include "game/ui/Reference.hpp"

#include <vector>

namespace game {

engine::Sprite HeroPortrait(CharacterType hero, SkinType skin = SkinType::FreeSkin);

// One Reference per hero, in CharacterType order: its pictures in its three skins.
std::vector<Reference> HeroReferences();

} // namespace game
