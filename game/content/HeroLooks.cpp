/*
 * Turns a hero and skin into a palette, and a body slot into a primitive mesh with its
 * proportions. The two lookups don't depend on each other: the palette starts from the hero's row
 * and the skin then recolours a copy of it, while the shape follows from the slot alone, so a left
 * and a right limb share one.
 */
#include "game/content/HeroLooks.hpp"

#include <array>
#include <utility>

namespace game::content {

using engine::Color;
using engine::render::MeshKind;

HeroPalette PaletteOf(CharacterType hero, SkinType skin) {
    static const std::array<HeroPalette, 7> palettes{{
        {Color::Rgb(200, 30, 40), Color::Rgb(30, 70, 200), Color::Rgb(240, 200, 170)},    // Korvath
        {Color::Rgb(40, 40, 50), Color::Rgb(250, 200, 40), Color::Rgb(235, 195, 160)},    // Duskren
        {Color::Rgb(30, 150, 60), Color::Rgb(120, 40, 160), Color::Rgb(225, 185, 150)},   // Balgrim
        {Color::Rgb(90, 170, 60), Color::Rgb(70, 40, 30), Color::Rgb(150, 200, 110)},     // Gromak
        {Color::Rgb(230, 120, 20), Color::Rgb(250, 240, 220), Color::Rgb(230, 190, 160)}, // Tessaro
        {Color::Rgb(230, 60, 150), Color::Rgb(250, 220, 240), Color::Rgb(245, 205, 180)}, // Mirelle
        {Color::Rgb(40, 190, 210), Color::Rgb(20, 40, 90), Color::Rgb(220, 190, 170)},    // Nyssra
    }};
    // The enum's value is the row index, so the rows must keep the order of CharacterType. Taking
    // a copy lets the skin edits below leave the shared table as it was.
    HeroPalette palette = palettes[static_cast<std::size_t>(hero)];
    if (skin == SkinType::DiamondSkin) palette.trim = Color::Rgb(235, 190, 60);
    // The two costume colours trade places: Korvath's suit becomes (30, 70, 200) and the trim
    // (200, 30, 40).
    if (skin == SkinType::AdSkin) std::swap(palette.suit, palette.trim);
    return palette;
}

PieceShape PieceShapeOf(BodyParts slot) {
    switch (slot) {
    case BodyParts::Head:
        return {MeshKind::Sphere, {0.8f, 0.8f, 0.8f}};
    case BodyParts::Arm_Left:
    case BodyParts::Arm_Right:
        return {MeshKind::Capsule, {0.35f, 0.8f, 0.35f}};
    case BodyParts::Boot_Left:
    case BodyParts::Boot_Right:
        return {MeshKind::RoundedBox, {0.45f, 0.4f, 0.7f}};
    case BodyParts::Shoulder_Left:
    case BodyParts::Shoulder_Right:
        return {MeshKind::Sphere, {0.5f, 0.4f, 0.5f}};
    case BodyParts::Cheast_UP:
        return {MeshKind::RoundedBox, {0.9f, 0.5f, 0.5f}};
    case BodyParts::Cheast_Down:
        return {MeshKind::RoundedBox, {0.8f, 0.45f, 0.45f}};
    case BodyParts::Hand_Left:
    case BodyParts::Hand_Rigt:
        return {MeshKind::Sphere, {0.35f, 0.35f, 0.35f}};
    case BodyParts::Leg_Left:
    case BodyParts::Leg_Right:
        return {MeshKind::Capsule, {0.4f, 0.9f, 0.4f}};
    case BodyParts::Trusi:
        return {MeshKind::RoundedBox, {0.8f, 0.35f, 0.5f}};
    }
    // Reached only by a value that matches no case above; it still gets a visible half-unit box.
    return {MeshKind::Box, {0.5f, 0.5f, 0.5f}};
}

} // namespace game::content
