/*
 * Builds a picture from the hero's palette, whose `skin` colour becomes the picture's `body`.
 */
#include "game/meta/HeroPicture.hpp"

#include "game/content/HeroLooks.hpp"

namespace game {

HeroPicture HeroPictureOf(CharacterType hero, SkinType skin) {
    const content::HeroPalette palette = content::PaletteOf(hero, skin);
    return {hero, skin, palette.suit, palette.trim, palette.skin};
}

} // namespace game
