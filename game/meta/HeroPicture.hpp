#pragma once
// A hero's picture in one of its skins, as the store's skin pictures and hero buttons show it:
// the colours of that skin's costume (suit and trim, from the hero's own palette, so a picture
// matches the model on the turntable) and of the bare body. A HeroPictureView draws it.

#include "engine/core/color.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

namespace game {

struct HeroPicture {
    CharacterType hero = CharacterType::Korvath;
    SkinType skin = SkinType::FreeSkin;
    engine::Color suit = engine::Color::White();
    engine::Color trim = engine::Color::White();
    engine::Color body = engine::Color::White();

    friend bool operator==(const HeroPicture&, const HeroPicture&) = default;
};

HeroPicture HeroPictureOf(CharacterType hero, SkinType skin);

} // namespace game
