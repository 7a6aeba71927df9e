#include "game/battle/BattleAssembler.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/BattleController.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/battle/EnemyAssembler.hpp"
#include "game/battle/FinishData.hpp"
#include "game/battle/LandingArea.hpp"
#include "game/battle/MultiplyZoneController.hpp"
#include "game/battle/PlayerAnimController.hpp"
#include "game/battle/PlayerAnimationEvents.hpp"
#include "game/battle/PlayerBattleHealthController.hpp"
#include "game/battle/PlayerBattleVisualController.hpp"
#include "game/battle/PlayerVFXOnAnimController.hpp"
#include "game/battle/ZoneTriggerController.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/LevelProps.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/RunAssembler.hpp"

#include <fmt/format.h>

namespace game {

using engine::GameObject;

namespace {

// A trigger volume standing on its object's origin.
void AddVolume(GameObject& o, engine::Vec3 size) {
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    box.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    box.SetTrigger(true);
    box.SetLayer(CollisionLayers::kTrigger);
}

// Each hero's animator on its rig (the content's "Hero" controller, or the bare one where the
// content has none), the component that drives its parameters and the hub its clips call.
void AssembleHeroAnimation(const RunHero& hero, const content::ContentCatalogue& content) {
    GameObject* rig = hero.body.root;
    if (!rig) return;
    content.Build(content::ContentKind::Animator, "Hero", *rig);
    auto* animator = rig->GetComponent<engine::Animator>();
    if (!animator)
        animator = &rig->AddComponent<engine::Animator>(PlayerAnimController::BareController());
    auto& anim = hero.object->AddComponent<PlayerAnimController>();
    anim.CurrentData = hero.data;
    anim.anim = animator;
    if (engine::ParticleEffect* flight = content::AddEffect(content, "VfxsOnFlight", *rig))
        anim.VfxsOnFlight.emplace_back(flight);
    if (hero.data) hero.data->EVENTS = &rig->AddComponent<PlayerAnimationEvents>();
}

// Each hero as a fighter: its battle health and its puppet's part in the run and the fight.
void AssembleHeroFighter(const RunHero& hero, const level::BattleFlow& flow) {
    auto& health = hero.object->AddComponent<PlayerBattleHealthController>();
    health.Maxhealth = flow.heroHealth;
    auto& visual = hero.object->AddComponent<PlayerBattleVisualController>();
    visual._playerBattleHealthController = &health;
    visual.puppet = hero.puppet;
    // Its spine's body takes the recoil, from the puppet once it has made its bodies.
    for (GameObject* trail : hero.body.trails)
        visual.trails.emplace_back(trail);
}

// The effects of the hero's animation events: the hits where the fists meet the enemy, the
// flex's at the finish point.
void AssembleAnimationEffects(GameObject& level, const content::ContentCatalogue& content,
                              engine::Vec3 endPoint, engine::Vec3 enemy) {
    GameObject& holder = level.AddChild("PlayerVFXOnAnimController");
    auto& vfx = holder.AddComponent<PlayerVFXOnAnimController>();
    GameObject& impact = holder.AddChild("Impact");
    impact.transform().SetPosition(glm::mix(endPoint, enemy, 0.6f) + engine::Vec3{0, 1.4f, 0});
    GameObject& flex = holder.AddChild("Flex");
    flex.transform().SetPosition(endPoint + engine::Vec3{0, 1.0f, 0});
    vfx.VfxHit0 = content::AddEffect(content, "VfxHit0", impact);
    vfx.VfxHit1 = content::AddEffect(content, "VfxHit1", impact);
    vfx.VfxHit2 = content::AddEffect(content, "VfxHit2", impact);
    vfx.VfxHitFinal = content::AddEffect(content, "VfxHitFinal", impact);
    vfx.OnFinPunchVFX1 = content::AddEffect(content, "OnFinPunchVFX1", impact);
    vfx.VfxOnFlex = content::AddEffect(content, "VfxOnFlex", flex);
    vfx.VfxOnFlex1 = content::AddEffect(content, "VfxOnFlex1", flex);
}

// The zones' volumes and tiles, their controller and the floor and walls around them.
void AssembleZones(GameObject& level, const level::BattleSettings& battle,
                   const content::ContentCatalogue& content, engine::Vec3 enemy) {
    GameObject& zones = level.AddChild("MultiplyZones");
    auto& controller = zones.AddComponent<MultiplyZoneController>();
    for (std::size_t i = 0; i < battle.zones.size(); ++i) {
        const level::Zone& z = battle.zones[i];
        GameObject& zone = zones.AddChild(fmt::format("Zone_x{}", z.multiplier));
        zone.transform().SetPosition(z.position);
        content::AddZoneTile(zone, z.size, i, z.multiplier);
        AddVolume(zone, z.size);
        auto& trigger = zone.AddComponent<ZoneTriggerController>();
        trigger.MyCounter = z.multiplier;
        trigger.VFX = content::AddEffect(content, "ZoneVFX", zone);
        controller.zones.emplace_back(&trigger);
    }
    AddLandingArea(level, LandingAreaBounds(battle.zones, enemy));
}

} // namespace

BattleObjects AssembleBattle(GameObject& level, const level::BattleSettings& battle,
                             const content::ContentCatalogue& content, const RunObjects& run) {
    BattleObjects out;
    GameObject& finish = run.track.Place("Finish", battle.finish.position);
    finish.SetTag("Finish");
    AddVolume(finish, battle.finish.size);
    GameObject& endPoint = finish.AddChild("EndPoint");
    endPoint.transform().SetPosition(battle.finish.endPoint);
    finish.AddComponent<FinishData>().EndPoint = &endPoint;
    content::AddFinishLine(finish.AddChild("Line"), battle.finish.size.x);
    out.finish = &finish;
    // The cinematic camera rides it from waypoint 0 to 4.
    out.cinematickPath = &level.AddChild("CinematickPath")
                              .AddComponent<engine::camera::DollyPath>(battle.finish.dolly);
    // One path a level: the pointer hands it to the cameras, and so does each hero at a switch.
    if (run.pointerController) run.pointerController->Path = out.cinematickPath;
    for (const RunHero& hero : run.heroes)
        if (hero.movable) hero.movable->Path = out.cinematickPath;
    out.cinematick = &level.AddChild("CinematickController").AddComponent<CinematickController>();
    for (const RunHero& hero : run.heroes) {
        AssembleHeroAnimation(hero, content);
        AssembleHeroFighter(hero, battle.flow);
    }

    auto& controller = level.AddChild("BattleController").AddComponent<BattleController>();
    controller.delayForPunch = battle.flow.delayForPunch;
    if (!run.heroes.empty()) {
        controller.CurrentPlayerData = run.heroes.front().data;
        if (run.gates && run.heroes.front().data)
            run.gates->Events = run.heroes.front().data->EVENTS;
    }
    out.battle = &controller;

    const EnemyObjects enemy = AssembleEnemy(run.track, battle.enemy, content);
    out.enemy = enemy.object;
    out.enemyController = enemy.controller;
    const engine::Vec3 enemyAt = battle.enemy.placement.position;
    content::AddArena(run.track.Place("Arena", glm::mix(battle.finish.endPoint, enemyAt, 0.5f)),
                      6.0f);
    AssembleAnimationEffects(level, content, battle.finish.endPoint, enemyAt);
    AssembleZones(level, battle, content, enemyAt);
    return out;
}

} // namespace game
