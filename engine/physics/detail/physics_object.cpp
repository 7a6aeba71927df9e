/*
 * Registers a record as its object's transform watcher, so that each reported change marks the
 * record dirty in the world.
 */
#include "engine/physics/detail/physics_object.hpp"

#include "engine/physics/detail/world_impl.hpp"
#include "engine/scene/game_object.hpp"

namespace engine::physics_detail {

PhysicsObject::PhysicsObject(WorldImpl& world, GameObject& o, std::uint32_t s)
    : object(o), serial(s), world_(world) {
    object.transform().SetWatcher(this);
}

PhysicsObject::~PhysicsObject() {
    // Clears the slot only if it still points here, so a watcher installed later is not removed.
    if (object.transform().watcher() == this) object.transform().SetWatcher(nullptr);
}

void PhysicsObject::OnTransformChanged(Transform& /*watched*/) {
    world_.MarkDirty(*this);
}

} // namespace engine::physics_detail
