/*
 * Puts the engine's own types in front of a WorldImpl, converting vectors on the way to and from
 * Bullet. The constructor hooks Simulate into the PhysicsStep stage, so the world normally
 * advances by the runtime's fixed step; a direct call to Simulate adds another one. Layer rules,
 * raycasts and counters are passed straight through.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/physics/detail/world_impl.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), impl_(std::make_unique<physics_detail::WorldImpl>(runtime)) {
    runtime.AddStageHook(Stage::PhysicsStep,
                         [this] { Simulate(runtime_.time().FixedDeltaTime()); });
}

// Defined here because unique_ptr needs the complete WorldImpl to delete it, and the header only
// declares that class.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return physics_detail::FromBt(impl_->dynamics().getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    // A NaN or infinite component leaves the old gravity in place.
    if (!physics_detail::IsFinite(gravity)) return;
    impl_->dynamics().setGravity(physics_detail::ToBt(gravity));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    impl_->SetLayerCollision(a, b, collide);
}
bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance) const {
    return impl_->Raycast(origin, direction, maxDistance);
}

void PhysicsWorld::Simulate(float seconds) {
    impl_->Simulate(seconds);
}
const PhysicsStepStats& PhysicsWorld::stats() const {
    return impl_->stats;
}
int PhysicsWorld::colliderCount() const {
    return impl_->colliders;
}
int PhysicsWorld::triggerCount() const {
    return impl_->triggers().size();
}
int PhysicsWorld::bodyCount() const {
    return impl_->bodies;
}

} // namespace engine
