/*
 * Turns a look's list of mesh parts into scene objects and measures it. AddParts walks the list,
 * asks MaterialFor for the paint of each part's tone and hangs one child mesh per part under the
 * given object. BoundsOf works on the same data without touching the scene, so a caller can derive
 * a Placement from the box before adding the parts.
 */
#include "game/content/LookParts.hpp"

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/MeshPieces.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game::content {

using engine::Color;
using engine::Vec3;
using engine::render::Material;
using engine::render::MeshKind;

namespace {

Color Scaled(const Color& c, float k) {
    // Alpha stays 1 whatever the factor, so a dimmed colour does not turn transparent.
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

Material Lit(Color base, float specular, float shininess, Color emissive = Color::Black()) {
    Material m;
    m.baseColor = base;
    m.specular = specular;
    m.shininess = shininess;
    m.emissive = emissive;
    return m;
}

// Half the size of a kind's mesh at scale 1 (see primitive_meshes.hpp).
Vec3 HalfExtentOf(MeshKind kind) {
    switch (kind) {
    case MeshKind::Capsule:
    case MeshKind::Cylinder:
        return {0.5f, 1.0f, 0.5f};
    case MeshKind::Torus:
        return {0.5f, 0.125f, 0.5f};
    case MeshKind::Plane:
        return {0.5f, 0.0f, 0.5f};
    default:
        return Vec3{0.5f};
    }
}

} // namespace

Material MaterialFor(Tone tone, const HeroPalette& p) {
    switch (tone) {
    case Tone::Suit:
        return Lit(p.suit, p.suitShine, 32.0f, Scaled(p.suit, p.suitGlow));
    case Tone::Trim:
        return Lit(p.trim, 0.45f, 28.0f, Scaled(p.trim, p.suitGlow * 0.5f));
    case Tone::Accent:
        return Lit(p.accent, 0.7f, 40.0f, Scaled(p.accent, 0.12f));
    case Tone::Metal:
        return Lit(p.metal, p.metalShine, 56.0f, Scaled(p.metal, p.suitGlow * 0.5f));
    case Tone::Dark:
        return Lit(Color::Rgb(26, 26, 32), 0.35f, 24.0f);
    case Tone::Glow:
        // The base is dimmed to 0.45 of the glow colour, while the emissive share adds 0.7 of it
        // whatever the lighting.
        return Lit(Scaled(p.glow, 0.45f), 0.3f, 24.0f, Scaled(p.glow, 0.7f));
    case Tone::Skin:
        return Lit(p.skin, 0.12f, 12.0f);
    case Tone::Hair:
        return Lit(p.hair, 0.3f, 20.0f);
    case Tone::Base:
        return Lit(p.base, 0.06f, 10.0f);
    case Tone::Eye:
        return Lit(Color::Rgb(28, 30, 40), 0.9f, 64.0f);
    }
    return Plain(p.suit);
}

PartBounds BoundsOf(const Parts& parts) {
    // Starts inside out, so the first corner replaces both ends.
    PartBounds b{Vec3{1e9f}, Vec3{-1e9f}};
    for (const MeshPart& part : parts) {
        const Vec3 half = HalfExtentOf(part.mesh) * glm::abs(part.size);
        const engine::Quat turn = engine::EulerDegrees(part.euler);
        // Bits 0, 1 and 2 of the counter pick the sign of x, y and z: corner 5 is (+x, -y, +z).
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 c{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                         corner & 4 ? half.z : -half.z};
            // A part with half extents (1, 0.5, 0.5) turned 90 degrees about z reaches 0.5 along x
            // and 1 along y.
            const Vec3 p = part.at + turn * c;
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    // Without this an empty list would return the inverted start box.
    if (parts.empty()) b = {};
    return b;
}

void AddParts(engine::GameObject& under, const char* name, const Parts& parts,
              const HeroPalette& palette, const Placement& placement,
              std::vector<engine::GameObject*>* suitMeshes) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const MeshPart& part = parts[i];
        Material m = MaterialFor(part.tone, palette);
        if (placement.glow > 0.0f) {
            m.emissive.r += m.baseColor.r * placement.glow;
            m.emissive.g += m.baseColor.g * placement.glow;
            m.emissive.b += m.baseColor.b * placement.glow;
        }
        // The offset applies before the scale: y 1 with offset -0.5 and scale 2 lands at 1.
        engine::GameObject& mesh =
            AddMesh(under, fmt::format("{}{}", name, i), part.mesh,
                    (part.at + placement.offset) * placement.scale, part.size * placement.scale, m);
        if (part.euler != Vec3{0.0f}) mesh.transform().SetLocalEulerAngles(part.euler);
        // Appends without clearing, so one list can collect from several calls.
        if (suitMeshes && part.tone == Tone::Suit) suitMeshes->push_back(&mesh);
    }
}

} // namespace game::content
