#pragma once
// The rig every hero (and the enemy) is built on: the eleven bones of the physics puppet's
// muscles, named after them (engine/physics/puppet/muscle.hpp), with the chain ends the puppet
// sizes its hands, feet and head by. Bones rest unturned, arms hanging, the body facing +z with
// its feet on y = 0, so clips write plain rotations and one set of clips serves every hero.
//
// No other object under a body may carry a bone's name: clips find their bones by name.

#include "engine/core/math.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"

namespace engine {
class GameObject;
}

namespace game::content {

// Where a bone rests, from its parent (the hips from the body), for a rig of height 1 scale.
engine::Vec3 BoneRestOffset(engine::Muscle muscle);

// Bones under `body`, every offset times `scale` (the enemy is a bigger body on the same rig).
engine::PuppetRig BuildRig(engine::GameObject& body, float scale = 1.0f);

// A bone of a rig that BuildRig made.
engine::GameObject& Bone(const engine::PuppetRig& rig, engine::Muscle muscle);

} // namespace game::content
