#pragma once
// The store's skin templates: per hero, one template of a skin model per SkinType.

#include "engine/scene/template.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

#include <vector>

namespace game {

struct Skins {
    ::game::SkinType SkinType = ::game::SkinType::FreeSkin;
    engine::Template SkinPref; // one skin model
};

struct CharacterSkin {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    std::vector<::game::Skins> Skins; // one per SkinType
};

} // namespace game
