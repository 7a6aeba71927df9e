#pragma once
// A hero's bare body: a mannequin in a plain base layer, skin at the head and hands, the
// hero's hair, and its build (a brute is broader than a speedster). Each bone carries its own
// holder of bare meshes, so the bare body follows the rig and is hidden or shown as a whole by
// its holders.

#include "engine/physics/puppet/physics_puppet.hpp"
#include "game/content/LookParts.hpp"
#include "game/core/CharacterType.hpp"

#include <vector>

namespace game::content {

// The bare meshes one bone carries, in the bone's frame.
Parts BarePartsOf(engine::Muscle bone, CharacterType hero);

// One inactive-free holder "Bare" per bone that carries bare meshes, in bone order.
std::vector<engine::GameObject*> AddBareBody(const engine::PuppetRig& rig, CharacterType hero,
                                             const HeroPalette& palette);

} // namespace game::content
