#include "game/content/LevelProps.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/HeroStyle.hpp"
#include "game/content/MeshPieces.hpp"

#include <algorithm>

namespace game::content {

using engine::Color;
using engine::GameObject;
using engine::render::Material;
using engine::render::MeshKind;

void AddEnemyBody(GameObject& body) {
    AddMesh(body, "Torso", MeshKind::Capsule, {0.0f, 1.1f, 0.0f}, {0.9f, 1.2f, 0.7f},
            Plain(Color::Rgb(90, 60, 130)));
    AddMesh(body, "Head", MeshKind::Sphere, {0.0f, 2.1f, 0.0f}, {0.6f, 0.6f, 0.6f},
            Plain(Color::Rgb(150, 200, 120)));
    body.AddComponent<engine::render::BlobShadowCaster>(0.8f, 0.5f);
}

void AddGateFrame(GameObject& gate, CharacterType hero, engine::Vec3 size) {
    const auto palette = PaletteOf(hero);
    const float half = size.x / 2.0f;
    for (const float side : {-1.0f, 1.0f})
        AddMesh(gate, side < 0 ? "PostLeft" : "PostRight", MeshKind::Cylinder,
                {side * half, size.y / 2.0f, 0.0f}, {0.3f, size.y, 0.3f},
                Plain(Color::Rgb(240, 240, 240)));
    // Meshes draw opaque: a pale wash of the hero's colour reads as a gate you run through.
    Material panel = Plain(engine::LerpUnclamped(palette.suit, Color::White(), 0.55f), 0.1f);
    panel.emissive =
        Color{palette.suit.r * 0.2f, palette.suit.g * 0.2f, palette.suit.b * 0.2f, 1.0f};
    AddMesh(gate, "Panel", MeshKind::Box, {0.0f, size.y / 2.0f, 0.0f}, {size.x, size.y, 0.05f},
            panel);
    AddMesh(gate, "Bar", MeshKind::Box, {0.0f, size.y, 0.0f}, {size.x + 0.3f, 0.3f, 0.3f},
            Plain(palette.suit));
}

void AddDiamond(GameObject& diamond) {
    Material m = Plain(Color::Rgb(80, 220, 255), 0.9f);
    m.emissive = Color::Rgb(20, 70, 90);
    AddMesh(diamond, "Mesh", MeshKind::Octahedron, {}, {0.6f, 0.8f, 0.6f}, m);
}

void AddZoneTile(GameObject& zone, engine::Vec3 size, std::size_t index) {
    const float t = std::min(1.0f, static_cast<float>(index) / 7.0f);
    const Color c = index % 2 == 0 ? Color{1.0f, 0.75f - 0.4f * t, 0.2f, 1.0f}
                                   : Color{1.0f, 0.9f - 0.3f * t, 0.45f, 1.0f};
    AddMesh(zone, "Tile", MeshKind::Box, {0.0f, 0.02f, 0.0f}, {size.x, 0.04f, size.z}, Plain(c));
}

} // namespace game::content
