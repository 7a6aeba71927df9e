/*
 * Makes the looks of level objects from coloured primitive meshes, each a child of the object
 * passed in. Nearly everything goes through one helper that adds a named child, places it, scales
 * it and gives it a renderer; the functions differ in the shapes, sizes and materials they hand
 * over. Hero colours come from the content palette, so bodies, pieces and gates of one hero match.
 */
#include "game/scenes/level/LevelVisuals.hpp"

#include <fmt/format.h>

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "game/content/HeroLooks.hpp"
#include "game/run/LevelSkyboxSetter.hpp"

namespace game::level {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::render::Material;
using engine::render::MeshKind;

// Any name not listed here, including a misspelt or empty one, becomes a box without an error.
MeshKind KindOf(const std::string& shape) {
    if (shape == "rounded_box") return MeshKind::RoundedBox;
    if (shape == "sphere") return MeshKind::Sphere;
    if (shape == "cylinder") return MeshKind::Cylinder;
    if (shape == "cone") return MeshKind::Cone;
    if (shape == "capsule") return MeshKind::Capsule;
    if (shape == "octahedron") return MeshKind::Octahedron;
    return MeshKind::Box;
}

// Offset and size are local to the parent, so the mesh moves and scales with the object it belongs
// to.
GameObject& AddMesh(GameObject& parent, const char* name, MeshKind kind, Vec3 offset, Vec3 size, Material material) {
    GameObject& mesh = parent.AddChild(name);
    mesh.transform().SetLocalPosition(offset);
    mesh.transform().SetLocalScale(size);
    mesh.AddComponent<engine::render::MeshRenderer>(kind, material);
    return mesh;
}

Material Plain(Color c, float specular = 0.25f) {
    Material m;
    m.baseColor = c;
    m.specular = specular;
    return m;
}

} // namespace

GameObject& AddBlock(GameObject& parent, const Block& block) {
    return AddMesh(parent, "Mesh", KindOf(block.shape), block.offset, block.size, Plain(block.color));
}

void AddHeroBody(GameObject& body, CharacterType hero) {
    const auto palette = content::PaletteOf(hero);
    AddMesh(body, "Torso", MeshKind::Capsule, {0.0f, 1.0f, 0.0f}, {0.7f, 1.0f, 0.5f}, Plain(palette.skin));
    AddMesh(body, "HeadBare", MeshKind::Sphere, {0.0f, 1.85f, 0.0f}, {0.5f, 0.5f, 0.5f}, Plain(palette.skin));
    body.AddComponent<engine::render::BlobShadowCaster>(0.6f, 0.45f);
}

void AddEnemyBody(GameObject& body) {
    AddMesh(body, "Torso", MeshKind::Capsule, {0.0f, 1.1f, 0.0f}, {0.9f, 1.2f, 0.7f}, Plain(Color::Rgb(90, 60, 130)));
    AddMesh(body, "Head", MeshKind::Sphere, {0.0f, 2.1f, 0.0f}, {0.6f, 0.6f, 0.6f}, Plain(Color::Rgb(150, 200, 120)));
    body.AddComponent<engine::render::BlobShadowCaster>(0.8f, 0.5f);
}

void AddPieceLook(GameObject& look, BodyParts slot, CharacterType hero) {
    const auto palette = content::PaletteOf(hero);
    const auto shape = content::PieceShapeOf(slot);
    // These slots take the palette's trim colour; every other slot takes the suit colour.
    const bool trim = slot == BodyParts::Boot_Left || slot == BodyParts::Boot_Right ||
                      slot == BodyParts::Hand_Left || slot == BodyParts::Hand_Rigt || slot == BodyParts::Trusi;
    Material m = Plain(trim ? palette.trim : palette.suit, 0.6f);
    // A glow of 15% of the piece's own colour, so it follows whichever of trim or suit was chosen.
    m.emissive = Color{m.baseColor.r * 0.15f, m.baseColor.g * 0.15f, m.baseColor.b * 0.15f, 1.0f};
    AddMesh(look, "Mesh", shape.mesh, {}, shape.size, m);
}

void AddGateVisual(GameObject& gate, const Gate& g) {
    const auto palette = content::PaletteOf(g.hero);
    const float half = g.size.x / 2.0f;
    // The posts stand half the width to either side: a gate 4 wide puts them at x = -2 and x = 2.
    // Their centre is at half the height because they are scaled to the full height.
    for (const float side : {-1.0f, 1.0f})
        AddMesh(gate, side < 0 ? "PostLeft" : "PostRight", MeshKind::Cylinder, {side * half, g.size.y / 2.0f, 0.0f},
                {0.3f, g.size.y, 0.3f}, Plain(Color::Rgb(240, 240, 240)));
    // Meshes draw opaque: a pale wash of the hero's colour reads as a gate you run through.
    Material panel = Plain(engine::LerpUnclamped(palette.suit, Color::White(), 0.55f), 0.1f);
    // The glow is taken from the full suit colour, not the paled panel colour, which keeps the
    // hero's hue recognisable.
    panel.emissive = Color{palette.suit.r * 0.2f, palette.suit.g * 0.2f, palette.suit.b * 0.2f, 1.0f};
    AddMesh(gate, "Panel", MeshKind::Box, {0.0f, g.size.y / 2.0f, 0.0f}, {g.size.x, g.size.y, 0.05f}, panel);
    // The extra 0.3 equals the posts' thickness. For a gate 4 wide the bar is 4.3 long and ends at
    // 2.15, level with the outer edge of a post centred at 2.
    AddMesh(gate, "Bar", MeshKind::Box, {0.0f, g.size.y, 0.0f}, {g.size.x + 0.3f, 0.3f, 0.3f}, Plain(palette.suit));
}

void AddDiamondVisual(GameObject& diamond) {
    Material m = Plain(Color::Rgb(80, 220, 255), 0.9f);
    m.emissive = Color::Rgb(20, 70, 90);
    AddMesh(diamond, "Mesh", MeshKind::Octahedron, {}, {0.6f, 0.8f, 0.6f}, m);
}

void AddZoneMarker(GameObject& zone, const Zone& z, std::size_t index) {
    // Alternating warm tiles, brighter with the multiplier's place in the row.
    const float t = std::min(1.0f, static_cast<float>(index) / 7.0f);
    // The cap on t keeps green in range for long rows: from index 7 on it stays at 0.35 for even
    // tiles and 0.6 for odd ones. Uncapped, index 14 would give t = 2 and a green of -0.05.
    const Color c = index % 2 == 0 ? Color{1.0f, 0.75f - 0.4f * t, 0.2f, 1.0f} : Color{1.0f, 0.9f - 0.3f * t, 0.45f, 1.0f};
    // Raised by half its 0.04 thickness, so the tile rests on the zone's origin height instead of
    // sinking into it.
    AddMesh(zone, "Tile", MeshKind::Box, {0.0f, 0.02f, 0.0f}, {z.size.x, 0.04f, z.size.z}, Plain(c));
}

void SetSky(GameObject& root, const Sky& sky) {
    root.AddComponent<LevelSkyboxSetter>(engine::render::SkyGradient{sky.top, sky.horizon, sky.bottom});
}

} // namespace game::level
