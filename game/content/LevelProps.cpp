/*
 * Builds the look of the track's props from primitive meshes: gates, diamonds, coins, multiplier
 * zones, the finish line and the arena. Each builder only adds children under the object it is
 * given, in that object's local space, and keeps no state, so calling one twice doubles the
 * meshes. Standing props rise from y = 0, while the diamond and the coin are centred on their
 * origin. Flat layers are stacked at slightly different heights so that one doesn't flicker
 * through another.
 */
#include "game/content/LevelProps.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/FloorDigits.hpp"
#include "game/content/HeroStyle.hpp"
#include "game/content/MeshPieces.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game::content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::render::Material;
using engine::render::MeshKind;

namespace {

// The light given off is the material's own colour scaled by `glow`, on top of its normal shading;
// 0 gives a plain material and 1 the full colour.
Material Glowing(Color c, float glow, float specular = 0.4f) {
    Material m = Plain(c, specular);
    m.emissive = {c.r * glow, c.g * glow, c.b * glow, 1.0f};
    return m;
}

// Gives `a` at 0 and `b` at 1. Nothing clamps `t`, so callers keep it within that range.
Color Mix(Color a, Color b, float t) {
    return engine::LerpUnclamped(a, b, t);
}

} // namespace

// Uses the width and height of `size`; the depth of the parts is fixed. The colours are those of
// the hero's free skin.
void AddGateFrame(GameObject& gate, CharacterType hero, Vec3 size) {
    const HeroPalette palette = PaletteOf(hero);
    const float half = size.x / 2.0f;
    const Material pillar = Plain(palette.suit, 0.5f);
    const Material trim = Plain(palette.trim, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? "PostLeft" : "PostRight";
        GameObject& post = gate.AddChild(name);
        post.transform().SetLocalPosition({side * half, 0.0f, 0.0f});
        AddMesh(post, "Pillar", MeshKind::RoundedBox, {0.0f, size.y / 2.0f, 0.0f},
                {0.45f, size.y, 0.45f}, pillar);
        AddMesh(post, "Foot", MeshKind::RoundedBox, {0.0f, 0.15f, 0.0f}, {0.7f, 0.3f, 0.7f}, trim);
    }
    // The opening: light bars across it, far enough apart to see the track through them.
    const Material light = Glowing(Mix(palette.suit, Color::White(), 0.55f), 0.55f, 0.1f);
    // Bars sit at 0.2, 0.4, 0.6 and 0.8 of the height, so a gate 3 high has them at 0.6, 1.2, 1.8
    // and 2.4. Being 0.3 narrower than the gate, they end 0.075 inside each pillar and leave no
    // gap.
    for (int bar = 0; bar < 4; ++bar) {
        const float y = size.y * (0.2f + 0.2f * static_cast<float>(bar));
        AddMesh(gate, "Light", MeshKind::Box, {0.0f, y, 0.0f}, {size.x - 0.3f, 0.08f, 0.04f},
                light);
    }
    AddMesh(gate, "Bar", MeshKind::RoundedBox, {0.0f, size.y, 0.0f}, {size.x + 0.5f, 0.45f, 0.5f},
            trim);
    // The turn about x points the disc's flat face along z. Its centre lies 0.01 in front of the
    // bar's face at z = -0.25, on the side the runner comes from.
    AddMesh(gate, "Badge", MeshKind::Cylinder, {0.0f, size.y, -0.26f}, {0.9f, 0.05f, 0.9f},
            Glowing(palette.accent, 0.2f, 0.6f))
        .transform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void AddDiamond(GameObject& diamond) {
    // Two stretched octahedra a quarter turn apart: sixteen flat facets that catch the light.
    Material m = Glowing(Color::Rgb(80, 220, 255), 0.25f, 1.0f);
    m.shininess = 80.0f;
    AddMesh(diamond, "Mesh", MeshKind::Octahedron, {}, {0.6f, 0.85f, 0.6f}, m);
    Material inner = Glowing(Color::Rgb(170, 245, 255), 0.35f, 1.0f);
    inner.shininess = 80.0f;
    // Turned by 45 degrees because, with x and z equal, 90 would lay the octahedron back on
    // itself. It is a little shorter than the first, so the tips don't coincide.
    AddMesh(diamond, "Facets", MeshKind::Octahedron, {}, {0.6f, 0.8f, 0.6f}, inner)
        .transform()
        .SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
}

void AddCoin(GameObject& coin) {
    const Material gold = Glowing(Color::Rgb(255, 196, 40), 0.15f, 0.9f);
    // A cylinder's axis is y, so this turn stands the coin on its edge; the rim needs the same
    // turn to stay around it.
    AddMesh(coin, "Mesh", MeshKind::Cylinder, {}, {0.62f, 0.05f, 0.62f}, gold)
        .transform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddMesh(coin, "Rim", MeshKind::Torus, {}, {0.66f, 0.5f, 0.66f},
            Glowing(Color::Rgb(255, 226, 120), 0.15f, 0.9f))
        .transform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void AddZoneTile(GameObject& zone, Vec3 size, std::size_t index, int multiplier) {
    // Index 0 is yellow and 7 fully red, and later zones stay red.
    const float t = std::min(1.0f, static_cast<float>(index) / 7.0f);
    // Warm along the row, alternating light and deep, so each zone reads on its own.
    const Color warm = Mix(Color::Rgb(255, 205, 60), Color::Rgb(240, 70, 60), t);
    const Color c = index % 2 == 0 ? warm : Mix(warm, Color::White(), 0.3f);
    AddMesh(zone, "Tile", MeshKind::Box, {0.0f, 0.02f, 0.0f}, {size.x, 0.04f, size.z}, Plain(c));
    // Its centre is half its own depth in from the far end, so the darker strip finishes flush
    // with the tile. It rises to 0.055, above the tile's top at 0.04 and below the number at 0.06.
    AddMesh(zone, "Edge", MeshKind::Box, {0.0f, 0.045f, size.z / 2.0f - 0.15f},
            {size.x, 0.02f, 0.3f}, Plain(Mix(c, Color::Black(), 0.35f)));
    if (multiplier > 0) {
        // The smaller limit wins, so the digits fit both ways: a zone 5 wide and 3 deep allows 1.5
        // and 1.8, and gets 1.5.
        const float height = std::min(size.z * 0.6f, size.x * 0.3f);
        AddFloorNumber(zone, fmt::format("x{}", multiplier), {0.0f, 0.06f, 0.0f}, height,
                       Glowing(Color::White(), 0.3f, 0.2f));
    }
}

void AddFinishLine(GameObject& finish, float width) {
    // A checkered band across the track and an arch over it.
    const int squares = std::max(2, static_cast<int>(std::round(width / 1.0f)));
    const float side = width / static_cast<float>(squares);
    AddMesh(finish, "Line", MeshKind::Box, {0.0f, 0.01f, 0.0f}, {width, 0.02f, side * 2.0f},
            Plain(Color::White(), 0.1f));
    // Only the dark squares are added, over the white band. The second row starts one square
    // later, which makes the checker pattern.
    for (int row = 0; row < 2; ++row)
        for (int i = row; i < squares; i += 2)
            AddMesh(finish, "Check", MeshKind::Box,
                    {-width / 2.0f + side * (static_cast<float>(i) + 0.5f), 0.022f,
                     side * (static_cast<float>(row) - 0.5f)},
                    {side, 0.02f, side}, Plain(Color::Rgb(30, 30, 36), 0.1f));
    const Material post = Plain(Color::Rgb(235, 235, 240), 0.5f);
    for (const float s : {-1.0f, 1.0f})
        AddMesh(finish, "Post", MeshKind::Cylinder, {s * (width / 2.0f + 0.3f), 2.5f, 0.0f},
                {0.4f, 2.5f, 0.4f}, post);
    AddMesh(finish, "Banner", MeshKind::RoundedBox, {0.0f, 5.0f, 0.0f}, {width + 1.2f, 0.9f, 0.3f},
            Glowing(Color::Rgb(250, 70, 80), 0.15f));
    const int flags = squares;
    // Odd flags are white and raised, even ones dark and lowered. At 0.4 high they meet at y = 5,
    // forming two alternating rows on the banner's front.
    for (int i = 0; i < flags; ++i)
        AddMesh(finish, "Flag", MeshKind::Box,
                {-width / 2.0f + side * (static_cast<float>(i) + 0.5f),
                 5.0f + (i % 2 ? 0.2f : -0.2f), -0.16f},
                {side, 0.4f, 0.02f}, Plain(i % 2 ? Color::White() : Color::Rgb(30, 30, 36), 0.1f));
}

void AddArena(GameObject& arena, float radius) {
    // A raised round floor with a glowing rim and four pillars at its sides, leaving the way in
    // (toward -z) and the way out (toward +z, where the enemy is launched) open.
    AddMesh(arena, "Floor", MeshKind::Cylinder, {0.0f, 0.04f, 0.0f},
            {radius * 2.0f, 0.04f, radius * 2.0f}, Plain(Color::Rgb(74, 70, 96), 0.2f));
    // Lies 0.01 higher than the floor at the same thickness, so its top shows.
    AddMesh(arena, "Ring", MeshKind::Cylinder, {0.0f, 0.05f, 0.0f},
            {radius * 1.5f, 0.04f, radius * 1.5f}, Plain(Color::Rgb(98, 92, 128), 0.2f));
    AddMesh(arena, "Rim", MeshKind::Torus, {0.0f, 0.08f, 0.0f},
            {radius * 2.05f, 0.8f, radius * 2.05f}, Glowing(Color::Rgb(170, 110, 255), 0.5f));
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-0.45f, 0.45f}) {
            // Pillars stand just past the floor's edge: with a radius of 6 they are at x = 5.7 and
            // z = 2.7 either way, about 6.3 from the centre.
            const Vec3 at{x * radius * 0.95f, 0.0f, z * radius};
            AddMesh(arena, "Pillar", MeshKind::Cylinder, at + Vec3{0.0f, 1.2f, 0.0f},
                    {0.5f, 1.2f, 0.5f}, Plain(Color::Rgb(60, 56, 80), 0.4f));
            AddMesh(arena, "Flame", MeshKind::Sphere, at + Vec3{0.0f, 2.55f, 0.0f},
                    {0.45f, 0.55f, 0.45f}, Glowing(Color::Rgb(170, 110, 255), 0.8f));
        }
    }
}

} // namespace game::content
