#include "game/battle/BattleAssembler.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/battle/FinishData.hpp"
#include "game/battle/PlayerAnimController.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/LevelProps.hpp"
#include "game/run/CollisionLayers.hpp"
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
// content has none), and the component that drives its parameters.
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
    for (const RunHero& hero : run.heroes)
        AssembleHeroAnimation(hero, content);

    GameObject& enemy = run.track.Place("Enemy", battle.enemy.placement.position);
    enemy.transform().SetEulerAngles(battle.enemy.placement.rotation);
    content::AddEnemyBody(enemy.AddChild("Body"));
    enemy.AddChild("TransformToFollowFin").transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    out.enemy = &enemy;

    GameObject& zones = level.AddChild("MultiplyZones");
    for (std::size_t i = 0; i < battle.zones.size(); ++i) {
        const level::Zone& z = battle.zones[i];
        GameObject& zone = zones.AddChild(fmt::format("Zone_x{}", z.multiplier));
        zone.transform().SetPosition(z.position);
        content::AddZoneTile(zone, z.size, i, z.multiplier);
        AddVolume(zone, z.size);
    }
    return out;
}

} // namespace game
