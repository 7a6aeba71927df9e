/*
 * Builds the enemy as a scaled rig dressed with primitive meshes. For each muscle, a table of mesh
 * pieces written at unscaled size is picked, scaled up, coloured through one fixed palette and
 * hung on that bone, so the pieces follow the rig as it moves. The rig has to exist first, because
 * the armour holders and the web anchor are added as children of its bones.
 */
#include "game/content/EnemyBody.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/HeroRig.hpp"
#include "game/content/LookParts.hpp"

namespace game::content {

using engine::Color;
using engine::Muscle;
using engine::Vec3;
using engine::render::MeshKind;

namespace {

HeroPalette EnemyPalette() {
    HeroPalette p;
    p.suit = Color::Rgb(104, 44, 150);   // violet cloth
    p.trim = Color::Rgb(40, 36, 54);     // dark plate
    p.skin = Color::Rgb(150, 128, 176);  // lilac hide
    p.accent = Color::Rgb(150, 255, 90); // toxic green
    p.metal = Color::Rgb(96, 100, 114);  // gunmetal
    p.hair = Color::Rgb(20, 18, 26);
    p.glow = Color::Rgb(150, 255, 90);
    // Copies the skin colour, so it has to come after skin is set.
    p.base = p.skin;
    p.suitShine = 0.3f;
    p.metalShine = 0.8f;
    return p;
}

// Scales offset and size by kEnemyScale but leaves the angles alone, so the tables below can be
// written unscaled and still fit the rig, which is built with the same factor. The head's first
// sphere, at y 0.2, ends up at 0.25.
MeshPart P(MeshKind k, Vec3 at, Vec3 size, Tone tone, Vec3 euler = {}) {
    return {k, at * kEnemyScale, size * kEnemyScale, euler, tone};
}

Parts PartsOf(Muscle bone) {
    // Mirrors the upper arm pieces: offsets along x and tilts about z are multiplied by s. The
    // shoulder plate sits at x -0.04 tilted 18 degrees on the left, and at 0.04 tilted -18 on the
    // right.
    const float s = bone == Muscle::UpperArmLeft || bone == Muscle::ForearmLeft ? -1.0f : 1.0f;
    switch (bone) {
    case Muscle::Hips:
        return {P(MeshKind::RoundedBox, {0, -0.01f, 0}, {0.5f, 0.26f, 0.34f}, Tone::Suit),
                P(MeshKind::RoundedBox, {0, 0.11f, 0}, {0.54f, 0.09f, 0.38f}, Tone::Metal),
                P(MeshKind::Sphere, {0, 0.11f, 0.19f}, {0.13f, 0.11f, 0.06f}, Tone::Glow)};
    case Muscle::Spine:
        return {P(MeshKind::Capsule, {0, 0.14f, 0}, {0.46f, 0.16f, 0.32f}, Tone::Skin),
                P(MeshKind::Frustum, {0, 0.42f, -0.02f}, {0.92f, 0.44f, 0.46f}, Tone::Trim,
                  {0, 0, 180}),
                P(MeshKind::Sphere, {0, 0.46f, 0.02f}, {0.8f, 0.42f, 0.44f}, Tone::Trim),
                P(MeshKind::Octahedron, {0, 0.44f, 0.23f}, {0.2f, 0.24f, 0.08f}, Tone::Glow),
                P(MeshKind::Sphere, {0, 0.7f, -0.08f}, {0.42f, 0.2f, 0.3f}, Tone::Skin)};
    case Muscle::Head:
        return {P(MeshKind::Sphere, {0, 0.2f, 0.03f}, {0.38f, 0.4f, 0.4f}, Tone::Skin),
                P(MeshKind::RoundedBox, {0, 0.08f, 0.1f}, {0.32f, 0.16f, 0.26f}, Tone::Skin),
                P(MeshKind::Sphere, {0, 0.27f, 0.0f}, {0.42f, 0.28f, 0.43f}, Tone::Trim),
                P(MeshKind::Box, {0, 0.2f, 0.2f}, {0.26f, 0.05f, 0.04f}, Tone::Dark),
                P(MeshKind::Sphere, {-0.07f, 0.2f, 0.215f}, {0.06f, 0.035f, 0.03f}, Tone::Glow),
                P(MeshKind::Sphere, {0.07f, 0.2f, 0.215f}, {0.06f, 0.035f, 0.03f}, Tone::Glow),
                P(MeshKind::Cone, {-0.2f, 0.4f, 0}, {0.09f, 0.3f, 0.09f}, Tone::Metal, {0, 0, 40}),
                P(MeshKind::Cone, {0.2f, 0.4f, 0}, {0.09f, 0.3f, 0.09f}, Tone::Metal, {0, 0, -40})};
    case Muscle::UpperArmLeft:
    case Muscle::UpperArmRight:
        return {P(MeshKind::Capsule, {0, -0.15f, 0}, {0.24f, 0.2f, 0.24f}, Tone::Skin),
                P(MeshKind::Sphere, {s * 0.04f, 0.02f, 0}, {0.36f, 0.26f, 0.36f}, Tone::Metal,
                  {0, 0, s * -18.0f}),
                P(MeshKind::Cone, {s * 0.08f, 0.17f, 0}, {0.1f, 0.24f, 0.1f}, Tone::Accent,
                  {0, 0, s * -25.0f})};
    case Muscle::ForearmLeft:
    case Muscle::ForearmRight:
        return {P(MeshKind::Capsule, {0, -0.12f, 0}, {0.21f, 0.14f, 0.21f}, Tone::Skin),
                P(MeshKind::RoundedBox, {0, -0.32f, 0.01f}, {0.26f, 0.28f, 0.26f}, Tone::Trim),
                P(MeshKind::Box, {0, -0.4f, 0.12f}, {0.2f, 0.05f, 0.05f}, Tone::Glow)};
    case Muscle::ThighLeft:
    case Muscle::ThighRight:
        return {P(MeshKind::Capsule, {0, -0.21f, 0}, {0.26f, 0.24f, 0.26f}, Tone::Suit)};
    case Muscle::ShinLeft:
    case Muscle::ShinRight:
        return {P(MeshKind::Cylinder, {0, -0.22f, 0}, {0.24f, 0.18f, 0.24f}, Tone::Trim),
                P(MeshKind::RoundedBox, {0, -0.39f, 0.06f}, {0.22f, 0.14f, 0.36f}, Tone::Trim)};
    }
    // A muscle with no case gets no meshes, though AddEnemyBody would still add its Armour child.
    return {};
}

} // namespace

EnemyBodyParts AddEnemyBody(engine::GameObject& body) {
    EnemyBodyParts out;
    out.rig = BuildRig(body, kEnemyScale);
    const HeroPalette palette = EnemyPalette();
    // Casting the index relies on the Muscle values running from 0 to kMuscleCount - 1 without
    // gaps.
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        const auto bone = static_cast<Muscle>(i);
        AddParts(Bone(out.rig, bone).AddChild("Armour"), "Part", PartsOf(bone), palette);
    }
    out.webAnchor = &Bone(out.rig, Muscle::Spine).AddChild("WebAnchor");
    // In the spine bone's space this is (0, 0.5625, 0.4375) after scaling, in front of the chest's
    // glowing Octahedron, whose centre is at z 0.23 before scaling.
    out.webAnchor->transform().SetLocalPosition(Vec3{0.0f, 0.45f, 0.35f} * kEnemyScale);
    body.AddComponent<engine::render::BlobShadowCaster>(0.8f, 0.5f);
    return out;
}

} // namespace game::content
