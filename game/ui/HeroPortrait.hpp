#pragma once
// Each hero's picture for the interface, made in code: a head-and-shoulders card in the hero's
// colours for a skin (the same palette as its 3D body), with the piece that tells the heroes
// apart at a glance (a cowl with ears, horns, a crest of flames, long hair and a tiara, a
// finned hood, a flat top, a domino mask).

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
