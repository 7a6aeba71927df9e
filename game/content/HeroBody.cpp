// A first hero body: a rig of eleven bones, a plain bare body, and per slot an anchor on its
// bone with the slot's piece as the complete stage. Looks are simple shapes in the hero's
// palette.
#include "game/content/HeroBody.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/HeroLooks.hpp"
#include "game/content/MeshPieces.hpp"

#include <array>
#include <fmt/format.h>
#include <string>

namespace game::content {
namespace {

using engine::GameObject;
using engine::Muscle;
using engine::Vec3;
using engine::render::MeshKind;

struct BoneSpot {
    Muscle muscle;
    Vec3 local; // from the parent bone
};

// Parents before children, as the muscles list them.
constexpr std::array<BoneSpot, engine::kMuscleCount> kBones{{
    {Muscle::Hips, {0.0f, 0.95f, 0.0f}},
    {Muscle::Spine, {0.0f, 0.3f, 0.0f}},
    {Muscle::Head, {0.0f, 0.55f, 0.0f}},
    {Muscle::UpperArmLeft, {-0.35f, 0.45f, 0.0f}},
    {Muscle::ForearmLeft, {0.0f, -0.32f, 0.0f}},
    {Muscle::UpperArmRight, {0.35f, 0.45f, 0.0f}},
    {Muscle::ForearmRight, {0.0f, -0.32f, 0.0f}},
    {Muscle::ThighLeft, {-0.15f, -0.05f, 0.0f}},
    {Muscle::ShinLeft, {0.0f, -0.42f, 0.0f}},
    {Muscle::ThighRight, {0.15f, -0.05f, 0.0f}},
    {Muscle::ShinRight, {0.0f, -0.42f, 0.0f}},
}};

struct SlotSpot {
    Muscle muscle;
    Vec3 local; // on its bone
};

SlotSpot SpotOf(BodyParts part) {
    switch (part) {
    case BodyParts::Head:
        return {Muscle::Head, {0.0f, 0.15f, 0.0f}};
    case BodyParts::Arm_Left:
        return {Muscle::UpperArmLeft, {0.0f, -0.15f, 0.0f}};
    case BodyParts::Arm_Right:
        return {Muscle::UpperArmRight, {0.0f, -0.15f, 0.0f}};
    case BodyParts::Boot_Left:
        return {Muscle::ShinLeft, {0.0f, -0.35f, 0.05f}};
    case BodyParts::Boot_Right:
        return {Muscle::ShinRight, {0.0f, -0.35f, 0.05f}};
    case BodyParts::Shoulder_Right:
        return {Muscle::UpperArmRight, {0.0f, 0.02f, 0.0f}};
    case BodyParts::Shoulder_Left:
        return {Muscle::UpperArmLeft, {0.0f, 0.02f, 0.0f}};
    case BodyParts::Cheast_UP:
        return {Muscle::Spine, {0.0f, 0.3f, 0.05f}};
    case BodyParts::Cheast_Down:
        return {Muscle::Spine, {0.0f, 0.05f, 0.05f}};
    case BodyParts::Hand_Left:
        return {Muscle::ForearmLeft, {0.0f, -0.3f, 0.0f}};
    case BodyParts::Hand_Rigt:
        return {Muscle::ForearmRight, {0.0f, -0.3f, 0.0f}};
    case BodyParts::Leg_Left:
        return {Muscle::ThighLeft, {0.0f, -0.2f, 0.0f}};
    case BodyParts::Leg_Right:
        return {Muscle::ThighRight, {0.0f, -0.2f, 0.0f}};
    case BodyParts::Trusi:
        return {Muscle::Hips, {0.0f, 0.0f, 0.0f}};
    }
    return {Muscle::Spine, {}};
}

std::vector<BodyParts> SlotsOf(const HeroBodyOptions& options) {
    if (!options.slots.empty()) return options.slots;
    std::vector<BodyParts> all;
    for (int s = 0; s < kBodyPartCount; ++s)
        all.push_back(static_cast<BodyParts>(s));
    return all;
}

} // namespace

HeroBodyParts BuildHeroBody(GameObject& under, CharacterType hero, const HeroBodyOptions& options) {
    HeroBodyParts out;
    const HeroPalette palette = PaletteOf(hero, options.skin);
    GameObject& body = under.AddChild("Body");
    out.root = &body;
    body.AddComponent<engine::render::BlobShadowCaster>(0.6f, 0.45f);

    std::array<GameObject*, engine::kMuscleCount> bones{};
    for (const BoneSpot& spot : kBones) {
        const auto i = engine::Index(spot.muscle);
        GameObject& parent = i == 0 ? body : *bones[engine::Index(engine::kMuscleParents[i])];
        GameObject& bone = parent.AddChild(std::string(engine::kMuscleNames[i]));
        bone.transform().SetLocalPosition(spot.local);
        bones[i] = &bone;
        out.rig.bones[i] = &bone;
    }

    GameObject& bare = body.AddChild("BareBody");
    AddMesh(*bones[engine::Index(Muscle::Spine)], "Torso", MeshKind::Capsule, {0.0f, 0.2f, 0.0f},
            {0.6f, 0.7f, 0.4f}, Plain(palette.skin));
    AddMesh(*bones[engine::Index(Muscle::Head)], "HeadBare", MeshKind::Sphere, {0.0f, 0.15f, 0.0f},
            {0.42f, 0.42f, 0.42f}, Plain(palette.skin));
    out.bareBody.push_back(&bare);

    out.diamondAnchor = &bones[engine::Index(Muscle::Spine)]->AddChild("PosToSnapDiamond");
    out.diamondAnchor->transform().SetLocalPosition({0.0f, 0.25f, 0.3f});

    for (const BodyParts part : SlotsOf(options)) {
        const SlotSpot spot = SpotOf(part);
        HeroSlotParts slot;
        slot.part = part;
        slot.muscle = spot.muscle;
        GameObject& anchor = bones[engine::Index(spot.muscle)]->AddChild(
            fmt::format("PosForBodyPart_{}", BodyPartName(part)));
        anchor.transform().SetLocalPosition(spot.local);
        slot.anchor = &anchor;
        const PieceShape shape = PieceShapeOf(part);
        const int stages = std::max(2, options.stagesPerSlot);
        for (int stage = 0; stage < stages; ++stage) {
            GameObject& look = anchor.AddChild(fmt::format("Stage{}", stage));
            look.SetActive(false);
            if (stage > 0) {
                const float grow = static_cast<float>(stage) / static_cast<float>(stages - 1);
                GameObject& mesh = AddMesh(look, "Mesh", shape.mesh, {}, shape.size * grow,
                                           Plain(palette.suit, 0.6f));
                slot.skinRenderers.push_back(&mesh);
            }
            slot.stages.push_back(&look);
        }
        out.slots.push_back(std::move(slot));
    }
    return out;
}

SkinMaterial HeroSkins(CharacterType hero) {
    SkinMaterial skins;
    skins.CharacterType = hero;
    skins.FreeSkin = Plain(PaletteOf(hero, SkinType::FreeSkin).suit, 0.6f);
    skins.DiamondSkin = Plain(PaletteOf(hero, SkinType::DiamondSkin).suit, 0.8f);
    skins.ADSkin = Plain(PaletteOf(hero, SkinType::AdSkin).suit, 0.6f);
    return skins;
}

std::vector<SkinMaterial> AllHeroSkins() {
    std::vector<SkinMaterial> all;
    for (const CharacterType hero : kAllCharacters)
        all.push_back(HeroSkins(hero));
    return all;
}

} // namespace game::content
