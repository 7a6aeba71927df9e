/*
 * Switches off the pairs of layers that must pass through each other; a pair not listed keeps the
 * world's own setting, so a new layer needs its exclusions added here.
 */
#include "game/run/CollisionLayers.hpp"

#include "engine/physics/physics_world.hpp"

namespace game::CollisionLayers {

void Configure(engine::PhysicsWorld& world) {
    world.SetLayerCollision(kHero, kHero, false);
    world.SetLayerCollision(kHero, kHeroBody, false);
    world.SetLayerCollision(kHeroBody, kHeroBody, false);
    world.SetLayerCollision(kHeroBody, kTrigger, false);
    for (const int layer : {kHero, kHeroBody, kTrigger})
        world.SetLayerCollision(kDebris, layer, false);
    for (const int layer : {kHero, kHeroBody, kDebris})
        world.SetLayerCollision(kEnemyBody, layer, false);
}

} // namespace game::CollisionLayers
