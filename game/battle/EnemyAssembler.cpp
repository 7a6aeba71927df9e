/*
 * Builds the enemy on the track and wires its parts together. The body and its animator come
 * first, because the puppet needs the body's rig and the controller needs the animator. The
 * controller then gets its level values and references, and the UI component gets the controller.
 * The caller receives plain pointers to the object and its controller.
 */
#include "game/battle/EnemyAssembler.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/battle/EnemyUIController.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/LevelProps.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/TrackSections.hpp"

namespace game {

EnemyObjects AssembleEnemy(const TrackSections& track, const level::Enemy& e,
                           const content::ContentCatalogue& content) {
    using engine::GameObject;
    EnemyObjects out;
    GameObject& enemy = track.Place("Enemy", e.placement.position);
    enemy.transform().SetEulerAngles(e.placement.rotation);
    out.object = &enemy;
    GameObject& body = enemy.AddChild("Body");
    const content::EnemyBodyParts parts = content::AddEnemyBody(body);
    // Must come before the controller's anim is set below, which looks the Animator up on this
    // body.
    content.Build(content::ContentKind::Animator, "Enemy", body);

    // A copy, because parts is const and the puppet takes its rig by move; parts.webAnchor is
    // still read further down.
    engine::PuppetRig rig = parts.rig;
    auto& puppet = enemy.AddComponent<engine::PhysicsPuppet>(
        std::move(rig), engine::PuppetSettings{.mass = kEnemyMass,
                                               .tag = "Enemy",
                                               .layer = CollisionLayers::kEnemyBody,
                                               .pinWeight = 1.0f,
                                               .mappingWeight = 1.0f});

    auto& controller = enemy.AddComponent<EnemyBattleController>();
    out.controller = &controller;
    // Set after AddComponent, so the controller's Start copies the health again rather than keep
    // the default of 5.
    controller.Maxhealth = e.health;
    controller.delayToPunch = e.delayToPunch;
    controller.delayToInvokePunch = e.delayToInvokePunch;
    controller.delayToFlight = e.delayToFlight;
    for (const auto& [type, delay] : e.delaysForFlight)
        controller.delaysForFlightByCharacter.push_back({type, delay});
    controller.puppet = &puppet;
    controller.anim = body.GetComponent<engine::Animator>();
    // The hips are launched (and the finish camera follows them), the spine takes the hits:
    // the controller takes both from the puppet once it has made its bodies.
    if (parts.webAnchor)
        controller.webVFX = content::AddEffect(content, "webVFX", *parts.webAnchor);

    // Without this reference EnemyUIController::Start returns before subscribing, and the enemy's
    // bar gets no updates.
    enemy.AddComponent<EnemyUIController>()._enemyBattleController = &controller;
    return out;
}

} // namespace game
