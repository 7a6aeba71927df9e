/*
 * Looks up a hero's colours and costume style in two constant tables. Both are indexed by the
 * numeric value of CharacterType, so their seven rows must stay in the enum's order and in step
 * with each other; a new hero needs a row in both. The skin picks one of three palettes within a
 * colour row but has no part in the style, so a hero keeps the same silhouette in each skin.
 * Results are returned by value, and callers may alter them freely.
 */
#include "game/content/HeroStyle.hpp"

#include <array>

namespace game::content {

using engine::Color;

namespace {

// The free, diamond and video colourways of one hero.
struct HeroColours {
    // Each skin holds a full palette and nothing is derived from another skin, so a colour meant
    // to stay the same across them, such as a hero's skin or hair, has to be changed in all three.
    // In the table below the suit glow is 0 except in the diamond palettes, where it runs from
    // 0.16 to 0.22 with both shines at 1.
    HeroPalette free;
    HeroPalette diamond;
    HeroPalette video;
};

// Used by all 21 palettes, so one edit here changes the base layer for each hero in each skin.
constexpr Color kBaseLayer = Color::Rgb(172, 178, 188);
// The diamond metal of every hero but Nyssra, and the diamond trim too, except that Balgrim has a
// darker (176, 134, 42) there.
constexpr Color kGold = Color::Rgb(250, 202, 70);
// The diamond accent, save for Nyssra, who has it the other way round: crystal trim and metal with
// a gold accent.
constexpr Color kCrystal = Color::Rgb(225, 245, 255);

// Fields: suit, trim, skin, accent, metal, hair, glow, base, suit shine, suit glow, metal shine.
const std::array<HeroColours, 7> kColours{{
    {// Korvath
     {Color::Rgb(32, 82, 212), Color::Rgb(214, 32, 42), Color::Rgb(240, 200, 170),
      Color::Rgb(255, 208, 52), Color::Rgb(240, 200, 72), Color::Rgb(70, 45, 30),
      Color::Rgb(150, 220, 255), kBaseLayer, 0.5f, 0.0f, 0.9f},
     {Color::Rgb(110, 165, 255), kGold, Color::Rgb(240, 200, 170), kCrystal, kGold,
      Color::Rgb(70, 45, 30), Color::Rgb(200, 240, 255), kBaseLayer, 1.0f, 0.18f, 1.0f},
     {Color::Rgb(28, 28, 38), Color::Rgb(214, 32, 42), Color::Rgb(240, 200, 170),
      Color::Rgb(225, 230, 240), Color::Rgb(200, 205, 215), Color::Rgb(70, 45, 30),
      Color::Rgb(255, 90, 80), kBaseLayer, 0.6f, 0.0f, 0.9f}},
    {// Duskren
     {Color::Rgb(56, 48, 96), Color::Rgb(28, 24, 44), Color::Rgb(225, 185, 150),
      Color::Rgb(228, 232, 248), Color::Rgb(150, 150, 172), Color::Rgb(20, 20, 26),
      Color::Rgb(190, 220, 255), kBaseLayer, 0.4f, 0.0f, 0.8f},
     {Color::Rgb(120, 84, 210), kGold, Color::Rgb(225, 185, 150), kCrystal, kGold,
      Color::Rgb(20, 20, 26), Color::Rgb(220, 240, 255), kBaseLayer, 1.0f, 0.16f, 1.0f},
     {Color::Rgb(205, 208, 218), Color::Rgb(40, 52, 86), Color::Rgb(225, 185, 150),
      Color::Rgb(80, 200, 255), Color::Rgb(150, 170, 200), Color::Rgb(20, 20, 26),
      Color::Rgb(120, 220, 255), kBaseLayer, 0.5f, 0.0f, 0.8f}},
    {// Balgrim
     {Color::Rgb(40, 140, 76), Color::Rgb(62, 60, 70), Color::Rgb(232, 190, 160),
      Color::Rgb(240, 228, 196), Color::Rgb(178, 186, 200), Color::Rgb(196, 84, 32),
      Color::Rgb(255, 220, 120), kBaseLayer, 0.4f, 0.0f, 0.9f},
     {Color::Rgb(50, 225, 130), Color::Rgb(176, 134, 42), Color::Rgb(232, 190, 160), kCrystal,
      kGold, Color::Rgb(196, 84, 32), Color::Rgb(255, 240, 160), kBaseLayer, 1.0f, 0.16f, 1.0f},
     {Color::Rgb(156, 30, 42), Color::Rgb(48, 40, 36), Color::Rgb(232, 190, 160),
      Color::Rgb(240, 228, 196), Color::Rgb(96, 96, 108), Color::Rgb(196, 84, 32),
      Color::Rgb(255, 150, 80), kBaseLayer, 0.45f, 0.0f, 0.9f}},
    {// Gromak
     {Color::Rgb(134, 86, 44), Color::Rgb(72, 46, 30), Color::Rgb(118, 176, 78),
      Color::Rgb(240, 230, 206), Color::Rgb(124, 124, 130), Color::Rgb(28, 28, 28),
      Color::Rgb(255, 84, 40), kBaseLayer, 0.25f, 0.0f, 0.8f},
     {Color::Rgb(156, 74, 214), kGold, Color::Rgb(118, 176, 78), kCrystal, kGold,
      Color::Rgb(28, 28, 28), Color::Rgb(255, 150, 60), kBaseLayer, 1.0f, 0.16f, 1.0f},
     {Color::Rgb(64, 64, 76), Color::Rgb(160, 32, 32), Color::Rgb(118, 176, 78),
      Color::Rgb(240, 230, 206), Color::Rgb(124, 124, 130), Color::Rgb(28, 28, 28),
      Color::Rgb(255, 220, 60), kBaseLayer, 0.3f, 0.0f, 0.8f}},
    {// Tessaro
     {Color::Rgb(246, 126, 20), Color::Rgb(246, 242, 232), Color::Rgb(232, 192, 160),
      Color::Rgb(255, 226, 40), Color::Rgb(220, 222, 232), Color::Rgb(232, 182, 64),
      Color::Rgb(255, 242, 130), kBaseLayer, 0.55f, 0.0f, 0.9f},
     {Color::Rgb(255, 176, 66), kGold, Color::Rgb(232, 192, 160), kCrystal, kGold,
      Color::Rgb(232, 182, 64), Color::Rgb(255, 250, 190), kBaseLayer, 1.0f, 0.2f, 1.0f},
     {Color::Rgb(30, 142, 232), Color::Rgb(246, 242, 232), Color::Rgb(232, 192, 160),
      Color::Rgb(255, 226, 40), Color::Rgb(220, 222, 232), Color::Rgb(232, 182, 64),
      Color::Rgb(170, 240, 255), kBaseLayer, 0.55f, 0.0f, 0.9f}},
    {// Mirelle
     {Color::Rgb(228, 62, 152), Color::Rgb(250, 244, 250), Color::Rgb(246, 208, 184),
      Color::Rgb(255, 214, 60), Color::Rgb(250, 210, 80), Color::Rgb(252, 212, 112),
      Color::Rgb(255, 200, 240), kBaseLayer, 0.55f, 0.0f, 0.9f},
     {Color::Rgb(255, 128, 206), kGold, Color::Rgb(246, 208, 184), kCrystal, kGold,
      Color::Rgb(252, 212, 112), Color::Rgb(255, 230, 250), kBaseLayer, 1.0f, 0.2f, 1.0f},
     {Color::Rgb(122, 62, 204), Color::Rgb(250, 244, 250), Color::Rgb(246, 208, 184),
      Color::Rgb(70, 224, 184), Color::Rgb(250, 210, 80), Color::Rgb(252, 212, 112),
      Color::Rgb(170, 255, 230), kBaseLayer, 0.55f, 0.0f, 0.9f}},
    {// Nyssra
     {Color::Rgb(30, 180, 202), Color::Rgb(22, 36, 84), Color::Rgb(218, 188, 168),
      Color::Rgb(130, 255, 242), Color::Rgb(192, 202, 218), Color::Rgb(24, 32, 64),
      Color::Rgb(80, 255, 250), kBaseLayer, 0.7f, 0.0f, 1.0f},
     {Color::Rgb(130, 240, 255), kCrystal, Color::Rgb(218, 188, 168), kGold, kCrystal,
      Color::Rgb(24, 32, 64), Color::Rgb(200, 255, 255), kBaseLayer, 1.0f, 0.22f, 1.0f},
     {Color::Rgb(36, 36, 48), Color::Rgb(22, 22, 30), Color::Rgb(218, 188, 168),
      Color::Rgb(255, 70, 160), Color::Rgb(192, 202, 218), Color::Rgb(24, 32, 64),
      Color::Rgb(255, 80, 180), kBaseLayer, 0.7f, 0.0f, 1.0f}},
}};

// Rows carry no names: they follow the same hero order as kColours, so the fourth row, with the
// tusk mask and the largest bulk of 1.3, goes with Gromak's colours. The values are positional
// too, in the field order of HeroStyle.
constexpr std::array<HeroStyle, 7> kStyles{{
    {Headgear::CrestHelmet, Cape::Long, Shoulders::Pads, Emblem::Sunburst, Boots::Classic, 1.05f},
    {Headgear::Hood, Cape::Scalloped, Shoulders::Pads, Emblem::Crescent, Boots::Classic, 1.0f},
    {Headgear::HornedHelm, Cape::None, Shoulders::Plates, Emblem::Rivets, Boots::Armoured, 1.2f},
    {Headgear::TuskMask, Cape::None, Shoulders::Spikes, Emblem::Claw, Boots::Wrapped, 1.3f},
    {Headgear::WingedHelmet, Cape::None, Shoulders::Pads, Emblem::Bolt, Boots::Finned, 0.92f},
    {Headgear::Tiara, Cape::Short, Shoulders::Pads, Emblem::Star, Boots::High, 0.9f},
    {Headgear::VisorHelm, Cape::None, Shoulders::Blades, Emblem::Core, Boots::Sleek, 0.95f},
}};

} // namespace

// The hero picks the row and the skin the palette within it. The index is not range checked, so
// `hero` must be one of the seven characters.
HeroPalette PaletteOf(CharacterType hero, SkinType skin) {
    // A reference, so only the one palette that is returned gets copied, not all three.
    const HeroColours& c = kColours[static_cast<std::size_t>(hero)];
    switch (skin) {
    case SkinType::DiamondSkin:
        return c.diamond;
    case SkinType::AdSkin:
        return c.video;
    case SkinType::FreeSkin:
        // Leaves the switch for the return below, which also serves any skin value without a case:
        // such a skin shows the free colours.
        break;
    }
    return c.free;
}

// Has the same precondition as PaletteOf: a real hero, since its value is used directly as the
// row.
HeroStyle StyleOf(CharacterType hero) {
    return kStyles[static_cast<std::size_t>(hero)];
}

} // namespace game::content
