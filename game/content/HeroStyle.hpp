#pragma once
// Who each hero is, as far as looks go: a palette per skin and the pieces that make its
// silhouette. One theme a hero, so a player tells the seven apart at a glance, from behind (the
// run camera) as well as from the front (the store, the fight):
//   Korvath  the champion: blue and red, crested helmet, long red cape, sunburst emblem
//   Duskren  the night watcher: indigo and silver, peaked hood, long pointed cape, crescent moon
//   Balgrim  the iron warden: steel plate over green, horned helm, layered shoulder plates
//   Gromak   the wild brute: green skin, hide and bone, tusked mask, spiked shoulders
//   Tessaro  the speedster: orange and white, winged helmet, bolt emblem, finned boots
//   Mirelle  the star heroine: magenta and white, tiara and ponytail, short cape, star emblem
//   Nyssra   the cyber diver: teal and navy, glowing visor helmet with a fin, blade shoulders

#include "engine/core/color.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

namespace game::content {

struct HeroPalette {
    engine::Color suit;   // the costume's main colour: what the skin material paints
    engine::Color trim;   // its second colour: boots, gloves, belt, cape
    engine::Color skin;   // the bare body's skin
    engine::Color accent; // emblems, buckles, crests: small and bright
    engine::Color metal;  // plates, studs, trims that shine
    engine::Color hair;
    engine::Color glow;      // visors, lenses, energy lines: drawn as light
    engine::Color base;      // the base layer a bare body wears
    float suitShine = 0.5f;  // highlight strength of the suit
    float suitGlow = 0.0f;   // share of the suit's colour it gives off as light
    float metalShine = 0.9f; // highlight strength of metal
};

// The free skin is the hero's own colours; the diamond skin turns the suit to a bright jewel
// tone that glows a little and every metal and trim to gold or crystal; the video skin is an
// alternate colourway.
HeroPalette PaletteOf(CharacterType hero, SkinType skin = SkinType::FreeSkin);

enum class Headgear { CrestHelmet, Hood, HornedHelm, TuskMask, WingedHelmet, Tiara, VisorHelm };
enum class Cape { None, Long, Scalloped, Short };
enum class Shoulders { Pads, Plates, Spikes, Blades };
enum class Emblem { Sunburst, Crescent, Rivets, Claw, Bolt, Star, Core };
enum class Boots { Classic, Armoured, Wrapped, Finned, High, Sleek };

struct HeroStyle {
    Headgear headgear;
    Cape cape;
    Shoulders shoulders;
    Emblem emblem;
    Boots boots;
    float bulk; // 1 a lean hero; more widens plates, gauntlets and boots
};

HeroStyle StyleOf(CharacterType hero);

} // namespace game::content
