// A hero's body: the rig, the bare mannequin, and per slot the anchor with the slot's staged
// looks, its second look and its CAP, all built from the hero's costume design in the asked
// skin.
#include "game/content/HeroBody.hpp"

#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/BareBody.hpp"
#include "game/content/CostumeLooks.hpp"
#include "game/content/HeroRig.hpp"
#include "game/content/HeroTrails.hpp"

#include <fmt/format.h>
#include <string>

namespace game::content {
namespace {

using engine::GameObject;
using engine::Muscle;

// A list from the caller is used as it stands, order and repeats included; only an empty one
// expands to every slot, which relies on BodyParts values running from 0 to kBodyPartCount - 1.
std::vector<BodyParts> SlotsOf(const HeroBodyOptions& options) {
    if (!options.slots.empty()) return options.slots;
    std::vector<BodyParts> all;
    for (int s = 0; s < kBodyPartCount; ++s)
        all.push_back(static_cast<BodyParts>(s));
    return all;
}

// Stage k of n shows k/(n-1) of the piece's parts: the look grows stage by stage.
GameObject& AddStage(GameObject& anchor, std::string name, const Parts& parts, float share,
                     const HeroPalette& palette, std::vector<GameObject*>& suitMeshes) {
    GameObject& look = anchor.AddChild(std::move(name));
    // Starts hidden; whoever drives the body turns on the stage to show.
    look.SetActive(false);
    AddParts(look, "Part", PartsAtStage(parts, share), palette, {}, &suitMeshes);
    return look;
}

// Hangs one anchor on the slot's bone and puts the slot's looks under it, so they move together.
// The stages, second looks and cap pass the same skinRenderers list to AddParts, so it covers
// hidden looks too. The stages argument must be at least 2.
HeroSlotParts BuildSlot(const engine::PuppetRig& rig, BodyParts part, CharacterType hero,
                        int stages, const HeroPalette& palette) {
    const SlotSpot spot = SpotOf(part);
    const SlotDesign design = DesignOf(hero, part);
    HeroSlotParts slot;
    slot.part = part;
    slot.muscle = spot.bone;
    GameObject& anchor = rig.bones[engine::Index(spot.bone)]->AddChild(
        fmt::format("PosForBodyPart_{}", BodyPartName(part)));
    anchor.transform().SetLocalPosition(spot.at);
    slot.anchor = &anchor;
    for (int stage = 0; stage < stages; ++stage) {
        // Three stages give shares 0, 0.5 and 1. A single stage would make this 0 / 0, which the
        // clamp in BuildHeroBody rules out.
        const float share = static_cast<float>(stage) / static_cast<float>(stages - 1);
        slot.stages.push_back(&AddStage(anchor, fmt::format("Stage{}", stage), design.look, share,
                                        palette, slot.skinRenderers));
        // Filled on every pass or on none, so stages1 is either empty or matches stages index for
        // index.
        if (!design.second.empty())
            slot.stages1.push_back(&AddStage(anchor, fmt::format("Second{}", stage), design.second,
                                             share, palette, slot.skinRenderers));
    }
    if (!design.cap.empty())
        slot.cap = &AddStage(anchor, "CAP", design.cap, 1.0f, palette, slot.skinRenderers);
    return slot;
}

} // namespace

// The rig is built before the bare body, slots and trails because they attach to its bones. The
// pointers returned refer to objects in the tree below under, so they last only as long as those
// objects do.
HeroBodyParts BuildHeroBody(GameObject& under, CharacterType hero, const HeroBodyOptions& options) {
    HeroBodyParts out;
    const HeroPalette palette = PaletteOf(hero, options.skin);
    GameObject& body = under.AddChild("Body");
    out.root = &body;
    body.AddComponent<engine::render::BlobShadowCaster>(0.55f, 0.45f);

    out.rig = BuildRig(body);
    out.bareBody = AddBareBody(out.rig, hero, palette);

    out.diamondAnchor = &Bone(out.rig, Muscle::Spine).AddChild("PosToSnapDiamond");
    out.diamondAnchor->transform().SetLocalPosition({0.0f, 0.35f, 0.35f});

    // Raises a count below 2 to 2, so the empty and the complete look are both there.
    const int stages = std::max(2, options.stagesPerSlot);
    for (const BodyParts part : SlotsOf(options))
        out.slots.push_back(BuildSlot(out.rig, part, hero, stages, palette));

    out.trails = AddHeroTrails(out.rig, palette);
    return out;
}

// Takes the Suit tone from the same palettes BuildHeroBody uses, so these materials match a body
// built in the corresponding skin.
SkinMaterial HeroSkins(CharacterType hero) {
    SkinMaterial skins;
    skins.CharacterType = hero;
    skins.FreeSkin = MaterialFor(Tone::Suit, PaletteOf(hero, SkinType::FreeSkin));
    skins.DiamondSkin = MaterialFor(Tone::Suit, PaletteOf(hero, SkinType::DiamondSkin));
    skins.ADSkin = MaterialFor(Tone::Suit, PaletteOf(hero, SkinType::AdSkin));
    return skins;
}

std::vector<SkinMaterial> AllHeroSkins() {
    std::vector<SkinMaterial> all;
    for (const CharacterType hero : kAllCharacters)
        all.push_back(HeroSkins(hero));
    return all;
}

} // namespace game::content
