#include "game/content/HeroPieces.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/BareBody.hpp"
#include "game/content/CostumeLooks.hpp"

#include <algorithm>

namespace game::content {

namespace {

// Where the head slot's anchor sits on the head bone (CostumeLooks.cpp's SpotOf).
engine::Vec3 HeadAnchor() {
    return SpotOf(BodyParts::Head).at;
}

void AddDesign(engine::GameObject& under, const SlotDesign& d, const HeroPalette& palette,
               const Placement& placement, std::vector<engine::GameObject*>* skinRenderers) {
    AddParts(under, "Part", d.look, palette, placement, skinRenderers);
    AddParts(under, "Second", d.second, palette, placement, skinRenderers);
    AddParts(under, "Cap", d.cap, palette, placement, skinRenderers);
}

Parts AllOf(const SlotDesign& d) {
    Parts all = d.look;
    all.insert(all.end(), d.second.begin(), d.second.end());
    all.insert(all.end(), d.cap.begin(), d.cap.end());
    return all;
}

// What a piece on the track shows: the piece and its CAP, without the second look (a cape is
// revealed once the chest arrives); a head piece sits on the hero's own bare head, so a tiara or
// a mask reads as worn.
SlotDesign PieceDesign(CharacterType hero, BodyParts slot) {
    SlotDesign d = DesignOf(hero, slot);
    d.second.clear();
    if (slot == BodyParts::Head) {
        Parts head;
        for (MeshPart p : BarePartsOf(engine::Muscle::Head, hero)) {
            p.at -= HeadAnchor();
            head.push_back(p);
        }
        head.insert(head.end(), d.look.begin(), d.look.end());
        d.look = std::move(head);
    }
    return d;
}

// Sleeves and leg guards lie at a slant, as a limb would: upright they read as plain pills.
engine::Vec3 PieceTilt(BodyParts slot) {
    switch (slot) {
    case BodyParts::Arm_Left:
    case BodyParts::Leg_Left:
        return {0.0f, 0.0f, -40.0f};
    case BodyParts::Arm_Right:
    case BodyParts::Leg_Right:
        return {0.0f, 0.0f, 40.0f};
    default:
        return {};
    }
}

} // namespace

float PieceScale(BodyParts slot) {
    // Every piece about 1.1 across at its widest, but never smaller than twice its size on the
    // body: a glove still reads as a glove, a cape-and-chest piece stays within a lane.
    const PartBounds bounds = BoundsOf(AllOf(PieceDesign(CharacterType::Korvath, slot)));
    const engine::Vec3 e = bounds.Extent();
    const float widest = std::max({e.x, e.y, e.z, 0.01f});
    return std::clamp(1.1f / widest, 2.0f, 4.0f);
}

void BuildSlotLook(engine::GameObject& under, CharacterType hero, BodyParts slot, SkinType skin,
                   std::vector<engine::GameObject*>* skinRenderers) {
    AddDesign(under, DesignOf(hero, slot), PaletteOf(hero, skin), {}, skinRenderers);
}

void BuildPiece(engine::GameObject& under, CharacterType hero, BodyParts slot, SkinType skin,
                std::vector<engine::GameObject*>* skinRenderers) {
    const SlotDesign design = PieceDesign(hero, slot);
    const float scale = PieceScale(slot);
    const PartBounds bounds = BoundsOf(AllOf(design));
    engine::GameObject& look = under.AddChild("Look");
    look.transform().SetLocalEulerAngles(PieceTilt(slot));
    AddDesign(look, design, PaletteOf(hero, skin),
              {.offset = -bounds.Centre(), .scale = scale, .glow = 0.12f}, skinRenderers);
    under.AddComponent<engine::render::BlobShadowCaster>(0.45f, 0.35f);
}

void BuildGateHead(engine::GameObject& under, CharacterType hero, SkinType skin) {
    const HeroPalette palette = PaletteOf(hero, skin);
    // The head piece (bare head and headgear), bigger, about the head's middle.
    constexpr float kScale = 2.6f;
    AddParts(under, "Head", AllOf(PieceDesign(hero, BodyParts::Head)), palette,
             {.offset = {0.0f, 0.02f, 0.0f}, .scale = kScale, .glow = 0.1f});
}

} // namespace game::content
