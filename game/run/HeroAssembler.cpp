/*
 * Turns a hero's level record and the content into one wired game object. AssembleHero builds the
 * body first, because the puppet, the slots, the bare body, the shadow and the skin all take their
 * parts from it. AssembleSlot then makes a holder and a PlayerBodyData for each slot. The running,
 * contact and ragdoll components are linked to this same hero's data and puppet, and the returned
 * RunHero holds plain pointers into the finished object.
 */
#include "game/run/HeroAssembler.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/EffectNames.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/run/PlayerPartsRagdollController.hpp"
#include "game/run/SkinChangeController.hpp"

#include <fmt/format.h>

namespace game {

namespace {

using engine::GameObject;

// The character mover: the hero's height, and a little wider than its shoulders.
constexpr float kMoverRadius = 0.5f;
constexpr float kMoverHeight = 2.1f;

// Keeps the order of the list, so an index into the stages means the same before and after.
std::vector<engine::Ref<GameObject>> Refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

PlayerBodyData AssembleSlot(GameObject& slots, const content::HeroSlotParts& parts,
                            const content::ContentCatalogue& content) {
    GameObject& holder = slots.AddChild(std::string(BodyPartName(parts.part)));
    auto& controller = holder.AddComponent<PlayerPartVisualController>();
    controller.RendersByFill = Refs(parts.stages);
    controller.RendersByFill1 = Refs(parts.stages1);
    controller.CAP = parts.cap;
    // A slot without an anchor gets neither effect, and its PosForBodyPart stays empty.
    if (parts.anchor) {
        controller.VfxOnGet = content::AddEffect(content, "VfxOnGet", *parts.anchor);
        controller.VfxOnLose = content::AddEffect(content, "VfxOnLose", *parts.anchor);
    }
    // Hidden here whatever state the content built it in, so each slot starts without its cap
    // showing.
    if (parts.cap) parts.cap->SetActive(false);
    PlayerBodyData slot;
    slot.BodyPart = parts.part;
    slot.PosForBodyPart = parts.anchor;
    // The record only refers to the controller; the controller itself lives on the slot's holder
    // object.
    slot.PartVisualController = &controller;
    slot.Muscle = parts.muscle;
    return slot;
}

} // namespace

RunHero AssembleHero(GameObject& heroes, const level::Hero& h, GameObject& pointer,
                     const content::ContentCatalogue& content) {
    RunHero out;
    out.type = h.type;
    GameObject& hero = heroes.AddChild(fmt::format("Hero_{}", CharacterName(h.type)));
    out.object = &hero;
    hero.SetTag("Player");
    // Placed before the body and the puppet are built, so that they are made at the hero's
    // starting spot.
    hero.transform().SetPosition(h.placement.position);
    hero.transform().SetEulerAngles(h.placement.rotation);
    out.body =
        content::BuildHeroBody(hero, h.type, {.stagesPerSlot = h.stagesPerSlot, .slots = h.slots});

    auto& mover = hero.AddComponent<engine::CharacterMover>(kMoverRadius, kMoverHeight);
    // The centre sits at half the height, 2.1 / 2 = 1.05, so the mover's shape stands on the
    // hero's origin instead of being sunk halfway into the ground.
    mover.SetCenter({0.0f, kMoverHeight / 2.0f, 0.0f});
    mover.SetLayer(CollisionLayers::kHero);

    // The puppet's bodies follow the animation; the bones keep showing the animation itself
    // (mapping 0): mapped bodies trail a hero its mover carries by up to two frames of its run.
    engine::PuppetRig rig = out.body.rig;
    // The rig is a local copy, so moving it into the puppet leaves out.body.rig intact for the
    // caller. The puppet's bodies go on a layer of their own, apart from the mover's.
    out.puppet = &hero.AddComponent<engine::PhysicsPuppet>(
        std::move(rig), engine::PuppetSettings{.tag = "Player",
                                               .layer = CollisionLayers::kHeroBody,
                                               .pinWeight = 1.0f,
                                               .mappingWeight = 0.0f});

    GameObject& slots = hero.AddChild("Slots");
    // Added before the contacts, which need its address for CurrentData.
    auto& data = hero.AddComponent<PlayerData>();
    out.data = &data;
    data.PosToSnapDiamond = out.body.diamondAnchor;
    data.Puppet = out.puppet;
    data.Character = h.type;
    for (const content::HeroSlotParts& parts : out.body.slots)
        data.PlayerBodyDatas.push_back(AssembleSlot(slots, parts, content));
    // The bare body's holders show and hide together, from the level's first frame on
    // (GatesController): the controller itself shows nothing then.
    auto& bare = slots.AddChild("BareBody").AddComponent<PlayerPartVisualController>();
    bare.RendersByFill = Refs(out.body.bareBody);
    bare.isSolo = true;
    // The bare body is kept apart from PlayerBodyDatas, so code that walks the slots does not meet
    // it.
    data.AllHumanPartsVisualController = &bare;
    // BodyShadow is left unset when the body has no root.
    if (out.body.root)
        data.BodyShadow = out.body.root->GetComponent<engine::render::BlobShadowCaster>();

    auto& movable = hero.AddComponent<MoveByPointer>();
    movable.Pointer = &pointer;
    out.movable = &movable;
    auto& contacts = hero.AddComponent<PlayerCollisionController>();
    contacts.Movable = &movable;
    contacts.CurrentData = &data;

    auto& skin = hero.AddComponent<SkinChangeController>();
    const SkinMaterial skins = content::HeroSkins(h.type);
    skin.CharacterType = h.type;
    skin.freeSkin = skins.FreeSkin;
    skin.diamondSkin = skins.DiamondSkin;
    skin.adSkin = skins.ADSkin;
    // The renderers of the slots are joined into one flat list in slot order: slots with 2, 0 and
    // 3 renderers give 5 entries, and the borders between slots are not kept.
    for (const content::HeroSlotParts& parts : out.body.slots)
        skin.HeroPartsRenderer.insert(skin.HeroPartsRenderer.end(), parts.skinRenderers.begin(),
                                      parts.skinRenderers.end());
    // Takes the same puppet as PlayerData, so both act on one set of bodies.
    hero.AddComponent<PlayerPartsRagdollController>().Puppet = out.puppet;
    return out;
}

} // namespace game
