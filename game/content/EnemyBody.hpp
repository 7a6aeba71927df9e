#pragma once
// The enemy at the end of every level: a villainous brute on the heroes' rig, a quarter bigger,
// in dark plate and violet with green glowing eyes and knuckles, horned, with huge gauntlets, so
// it reads from the fight camera. The rig's bones are what the physics puppet wants (every
// muscle with its chain end); the animator "Enemy" plays it (Animations.hpp).

#include "engine/physics/puppet/physics_puppet.hpp"

namespace engine {
class GameObject;
}

namespace game::content {

inline constexpr float kEnemyScale = 1.25f;

struct EnemyBodyParts {
    engine::PuppetRig rig;
    engine::GameObject* webAnchor = nullptr; // the chest: where its final-punch effect plays
};

// The rig and meshes under `body` (the enemy's "Body" object).
EnemyBodyParts AddEnemyBody(engine::GameObject& body);

} // namespace game::content
