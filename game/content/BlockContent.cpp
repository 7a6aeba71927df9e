// Blocks: the shapes obstacle layouts and decorations are made of, sized, placed and coloured
// by the level. Every runtime mesh is one ("rounded_box"), and a few made of several meshes
// read as what a runner's obstacles are: a striped barrier, a bed of spikes, a capped pillar.
#include "engine/scene/game_object.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/MeshPieces.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::content {

namespace {

using engine::Color;
using engine::Vec3;
using engine::render::MeshKind;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

// A block in the level's colour with a white band round its middle and a dark foot.
void Barrier(engine::GameObject& under, const LookOptions& o) {
    const Vec3 s = o.size;
    AddMesh(under, "Mesh", MeshKind::RoundedBox, o.offset, s, Plain(o.color, 0.4f));
    AddMesh(under, "Band", MeshKind::Box, o.offset + Vec3{0.0f, s.y * 0.1f, 0.0f},
            {s.x * 1.02f, s.y * 0.22f, s.z * 1.04f}, Plain(Color::Rgb(250, 250, 250), 0.3f));
    AddMesh(under, "Foot", MeshKind::Box, o.offset + Vec3{0.0f, -s.y * 0.42f, 0.0f},
            {s.x * 1.06f, s.y * 0.16f, s.z * 1.1f}, Plain(Shade(o.color, 0.35f), 0.2f));
}

// A low slab in the level's colour with a row of steel spikes along it.
void Spikes(engine::GameObject& under, const LookOptions& o) {
    const Vec3 s = o.size;
    AddMesh(under, "Mesh", MeshKind::RoundedBox, o.offset + Vec3{0.0f, -s.y * 0.35f, 0.0f},
            {s.x, s.y * 0.3f, s.z}, Plain(o.color, 0.4f));
    const int count = std::clamp(static_cast<int>(std::round(s.x / 0.6f)), 2, 12);
    const float step = s.x / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        AddMesh(under, "Spike", MeshKind::Cone,
                o.offset +
                    Vec3{-s.x / 2.0f + step * (static_cast<float>(i) + 0.5f), s.y * 0.15f, 0.0f},
                {step * 0.8f, s.y * 0.7f, std::min(s.z, step) * 0.8f},
                Plain(Color::Rgb(205, 210, 222), 0.9f));
}

// A column in the level's colour between a broader base and capital.
void Pillar(engine::GameObject& under, const LookOptions& o) {
    const Vec3 s = o.size;
    AddMesh(under, "Mesh", MeshKind::Cylinder, o.offset, {s.x * 0.8f, s.y * 0.5f, s.z * 0.8f},
            Plain(o.color, 0.4f));
    for (const float end : {-1.0f, 1.0f})
        AddMesh(under, end < 0 ? "Base" : "Capital", MeshKind::RoundedBox,
                o.offset + Vec3{0.0f, end * s.y * 0.45f, 0.0f}, {s.x, s.y * 0.1f, s.z},
                Plain(Shade(o.color, 0.7f), 0.3f));
}

} // namespace

void RegisterBlockContent(ContentCatalogue& catalogue) {
    for (int k = 0; k < engine::render::kMeshKindCount; ++k) {
        const auto kind = static_cast<engine::render::MeshKind>(k);
        std::string name(engine::render::MeshKindName(kind));
        for (char& c : name)
            if (c == ' ') c = '_';
        catalogue.Register(ContentKind::Block, std::move(name),
                           [kind](engine::GameObject& under, const LookOptions& o) {
                               AddMesh(under, "Mesh", kind, o.offset, o.size, Plain(o.color));
                           });
    }
    catalogue.Register(ContentKind::Block, "barrier", &Barrier);
    catalogue.Register(ContentKind::Block, "spikes", &Spikes);
    catalogue.Register(ContentKind::Block, "pillar", &Pillar);
}

} // namespace game::content
