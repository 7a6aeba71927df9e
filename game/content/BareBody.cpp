/*
 * Builds a hero's plain body out of simple meshes hung on the rig's bones. AddBareBody walks the
 * bones in order, asks BarePartsOf for the meshes of each and puts them under a new holder on that
 * bone, coloured from the palette. The hero changes the outcome in two ways, through the bulk of
 * its style and through its hair, which joins the head's parts. Nothing is kept between calls: the
 * returned holders are the caller's handle for hiding or showing the body.
 */
#include "game/content/BareBody.hpp"

#include "engine/scene/game_object.hpp"
#include "game/content/HeroRig.hpp"

namespace game::content {

using engine::Muscle;
using engine::Vec3;
using engine::render::MeshKind;

namespace {

// Places are in the head bone's frame, where the skull is centred at y 0.24 and is 0.46 tall, so
// its top is at 0.47. A cap at y 0.34 with height 0.3 reaches 0.49 and just covers it.
Parts HairOf(CharacterType hero) {
    const auto hair = [](Vec3 at, Vec3 size, Vec3 euler = {}) {
        return MeshPart{MeshKind::Sphere, at, size, euler, Tone::Hair};
    };
    switch (hero) {
    case CharacterType::Korvath: // short, a curl at the front
        return {hair({0, 0.34f, -0.03f}, {0.43f, 0.3f, 0.44f}),
                hair({0.04f, 0.42f, 0.15f}, {0.14f, 0.1f, 0.12f}, {30, 0, -20})};
    case CharacterType::Duskren: // cropped dark
        return {hair({0, 0.33f, -0.02f}, {0.42f, 0.3f, 0.44f})};
    case CharacterType::Balgrim: // bald crown, a big red beard
        // The beard sits low and forward. The second sphere tops out at 0.27 + 0.1 = 0.37, well
        // under the skull's top at 0.47, which leaves the crown bare.
        return {hair({0, 0.08f, 0.13f}, {0.32f, 0.3f, 0.22f}),
                hair({0, 0.27f, -0.12f}, {0.36f, 0.2f, 0.22f})};
    case CharacterType::Gromak: // a black crest
        return {
            MeshPart{MeshKind::Wedge, {0, 0.45f, -0.04f}, {0.08f, 0.16f, 0.36f}, {}, Tone::Hair}};
    case CharacterType::Tessaro: // swept-back spikes
        return {
            hair({0, 0.34f, -0.03f}, {0.43f, 0.3f, 0.45f}),
            MeshPart{
                MeshKind::Cone, {0, 0.4f, -0.2f}, {0.14f, 0.22f, 0.14f}, {-70, 0, 0}, Tone::Hair}};
    case CharacterType::Mirelle: // long, in a high ponytail
        return {hair({0, 0.32f, -0.03f}, {0.45f, 0.36f, 0.46f}), MeshPart{MeshKind::Capsule,
                                                                          {0, 0.22f, -0.27f},
                                                                          {0.13f, 0.18f, 0.13f},
                                                                          {25, 0, 0},
                                                                          Tone::Hair}};
    case CharacterType::Nyssra: // a sleek bob
        return {hair({0, 0.28f, -0.03f}, {0.45f, 0.4f, 0.46f})};
    }
    return {};
}

float BulkOf(CharacterType hero) {
    return StyleOf(hero).bulk;
}

} // namespace

// Bulk widens parts in x and z but leaves heights and offsets along the bone alone, so a broad
// hero still fits the shared bone lengths. At bulk 1.2 a thigh grows from 0.21 to 0.252 wide and
// keeps its y size of 0.23.
Parts BarePartsOf(Muscle bone, CharacterType hero) {
    const float b = BulkOf(hero);
    const auto part = [](MeshKind k, Vec3 at, Vec3 size, Tone tone = Tone::Base, Vec3 e = {}) {
        return MeshPart{k, at, size, e, tone};
    };

    switch (bone) {
    case Muscle::Hips:
        return {part(MeshKind::RoundedBox, {0, -0.01f, 0}, {0.38f * b, 0.22f, 0.25f * b})};
    // The half turn about z puts the frustum's broad end at the shoulders.
    case Muscle::Spine:
        // A V of a torso: wide shoulders tapering to the waist, over a rounded chest.
        return {part(MeshKind::Capsule, {0, 0.12f, 0}, {0.33f * b, 0.14f, 0.23f * b}),
                part(MeshKind::Frustum, {0, 0.4f, 0}, {0.64f * b, 0.4f, 0.34f * b}, Tone::Base,
                     {0, 0, 180}),
                part(MeshKind::Sphere, {0, 0.44f, 0.02f}, {0.56f * b, 0.36f, 0.33f * b})};
    case Muscle::Head: {
        // Only the neck takes the bulk. Skull and eyes keep fixed sizes because the hair is placed
        // for that one skull. At x 0.085 the skull's surface lies near z 0.2, so the eyes sit half
        // sunk in it.
        Parts p{part(MeshKind::Cylinder, {0, 0.03f, 0}, {0.15f * b, 0.07f, 0.15f * b}, Tone::Skin),
                part(MeshKind::Sphere, {0, 0.24f, 0.01f}, {0.4f, 0.46f, 0.42f}, Tone::Skin),
                part(MeshKind::Sphere, {-0.085f, 0.25f, 0.2f}, {0.06f, 0.075f, 0.04f}, Tone::Eye),
                part(MeshKind::Sphere, {0.085f, 0.25f, 0.2f}, {0.06f, 0.075f, 0.04f}, Tone::Eye)};
        for (const MeshPart& h : HairOf(hero))
            p.push_back(h);
        return p;
    }
    case Muscle::UpperArmLeft:
    case Muscle::UpperArmRight:
        return {part(MeshKind::Capsule, {0, -0.15f, 0}, {0.17f * b, 0.18f, 0.17f * b})};
    case Muscle::ForearmLeft:
    case Muscle::ForearmRight:
        return {part(MeshKind::Capsule, {0, -0.15f, 0}, {0.14f * b, 0.16f, 0.14f * b}),
                part(MeshKind::RoundedBox, {0, -0.36f, 0.01f}, {0.11f * b, 0.13f, 0.12f * b},
                     Tone::Skin)};
    case Muscle::ThighLeft:
    case Muscle::ThighRight:
        return {part(MeshKind::Capsule, {0, -0.21f, 0}, {0.21f * b, 0.23f, 0.21f * b})};
    case Muscle::ShinLeft:
    case Muscle::ShinRight:
        // The foot is pushed forward: 0.28 long around z 0.05, it runs from -0.09 at the heel to
        // 0.19 at the toes.
        return {part(MeshKind::Capsule, {0, -0.2f, 0}, {0.16f * b, 0.21f, 0.16f * b}),
                part(MeshKind::RoundedBox, {0, -0.4f, 0.05f}, {0.14f * b, 0.1f, 0.28f})};
    }
    return {};
}

std::vector<engine::GameObject*> AddBareBody(const engine::PuppetRig& rig, CharacterType hero,
                                             const HeroPalette& palette) {
    std::vector<engine::GameObject*> holders;
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        const auto bone = static_cast<Muscle>(i);
        const Parts parts = BarePartsOf(bone, hero);
        // Bones without meshes get no holder, so a holder's index in the result need not be its
        // bone's number.
        if (parts.empty()) continue;
        engine::GameObject& holder = Bone(rig, bone).AddChild("Bare");
        AddParts(holder, "Bare", parts, palette);
        holders.push_back(&holder);
    }
    return holders;
}

} // namespace game::content
