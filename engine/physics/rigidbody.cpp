/*
 * Keeps a body's settings in the component and applies them to a Bullet body while the component
 * is in the world. OnEnable and OnDisable attach and detach it through WorldImpl, and state_ owns
 * the Bullet side in between. Setters of settings store the value first and then call Refresh, so
 * they also work outside the world. Velocities live only in Bullet: without a state they read as
 * zero and writes to them are dropped. Forces are converted by ForceMode and wake the body, while
 * MovePosition and MoveRotation go through the transform.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

using physics_detail::FromBt;
using physics_detail::IsFinite;
using physics_detail::ToBt;

namespace {
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e9f;

// Negative, NaN and infinite rates become 0 without a warning, unlike a bad mass.
float Rate(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}
} // namespace

Rigidbody::Rigidbody() = default;
// Zero or a negative mass is raised to kMinMass here and a non-finite one becomes 1, whereas
// SetMass refuses such values and keeps the old mass.
Rigidbody::Rigidbody(float mass) {
    mass_ = std::isfinite(mass) ? std::clamp(mass, kMinMass, kMaxMass) : 1.0f;
}

// Copies the settings but not state_, so a clone starts outside the world and gets a Bullet body
// of its own when enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other), mass_(other.mass_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_), isKinematic_(other.isKinematic_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    // Module makes the physics world if there is none yet; OnDisable uses FindModule so that
    // leaving never creates one.
    runtime().Module<PhysicsWorld>().impl().AttachBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = runtime().FindModule<PhysicsWorld>()) world->impl().DetachBody(*this);
}

void Rigidbody::SetState(std::unique_ptr<physics_detail::BodyState> state) {
    state_ = std::move(state);
}
// Leaves state_ null, after which the other methods treat the body as outside the world.
std::unique_ptr<physics_detail::BodyState> Rigidbody::TakeState() {
    return std::move(state_);
}

void Rigidbody::Refresh() {
    // Outside the world there is no Bullet body to update; the changed field simply keeps its
    // value.
    if (!state_) return;
    if (auto* world = runtime().FindModule<PhysicsWorld>()) world->impl().RefreshBody(*this);
}

bool Rigidbody::CheckInput(const Vec3& v, const char* what) const {
    if (!IsFinite(v)) {
        log::Warning("{}: {} is not finite; ignored", DebugName(), what);
        return false;
    }
    return true;
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        log::Warning("{}: mass must be positive and finite; kept {}", DebugName(), mass_);
        return;
    }
    mass_ = std::clamp(mass, kMinMass, kMaxMass);
    Refresh();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = Rate(drag);
    Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = Rate(drag);
    Refresh();
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    Refresh();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Refresh();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Refresh();
}

Vec3 Rigidbody::velocity() const {
    return state_ ? FromBt(state_->rigid->getLinearVelocity()) : Vec3(0.0f);
}
Vec3 Rigidbody::angularVelocity() const {
    return state_ ? FromBt(state_->rigid->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (!state_ || isKinematic_ || !CheckInput(v, "velocity")) return;
    // Bullet does not apply the linear factor to a velocity set directly, so it is multiplied in
    // here: an axis whose factor is 0 gets no speed.
    state_->rigid->setLinearVelocity(ToBt(v) * state_->rigid->getLinearFactor());
    state_->rigid->activate(true);
}

void Rigidbody::SetAngularVelocity(const Vec3& v) {
    if (!state_ || isKinematic_ || !CheckInput(v, "angular velocity")) return;
    state_->rigid->setAngularVelocity(ToBt(v) * state_->rigid->getAngularFactor());
    state_->rigid->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // Bullet's body origin is the centre of mass, but without a state the transform's position
    // stands in, which can differ when the colliders are off centre.
    if (state_) return FromBt(state_->rigid->getWorldTransform().getOrigin());
    return transform().position();
}

bool Rigidbody::IsSleeping() const {
    // A body outside the world reports false, not asleep.
    return state_ && !state_->rigid->isActive();
}

void Rigidbody::WakeUp() {
    if (state_) state_->rigid->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!CheckInput(force, "force")) return;
    if (!state_) {
        log::Warning("{}: a force on a body outside the world is ignored", DebugName());
        return;
    }
    if (isKinematic_) return; // kinematic bodies move only by their transform
    btRigidBody& rigid = *state_->rigid;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so multiplying by it first cancels that: at mass 2,
        // an acceleration of 3 is applied as a force of 6 and yields 3 again.
        rigid.applyCentralForce(f * mass_);
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        rigid.applyCentralImpulse(f * mass_);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (!CheckInput(force, "force") || !CheckInput(worldPoint, "position")) return;
    if (!state_) {
        log::Warning("{}: a force on a body outside the world is ignored", DebugName());
        return;
    }
    if (isKinematic_) return;
    btRigidBody& rigid = *state_->rigid;
    // The lever arm is measured from the centre of mass. A force of (0, 10, 0) applied 0.5 along x
    // adds a torque of (0, 0, 5).
    const btVector3 rel = ToBt(worldPoint) - rigid.getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyForce(f, rel);
        break;
    case ForceMode::Acceleration:
        // The mass cancels only in the straight motion; the resulting turn still depends on the
        // body's inertia.
        rigid.applyForce(f * mass_, rel);
        break;
    case ForceMode::Impulse:
        rigid.applyImpulse(f, rel);
        break;
    case ForceMode::VelocityChange:
        rigid.applyImpulse(f * mass_, rel);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!CheckInput(torque, "torque")) return;
    if (!state_) {
        log::Warning("{}: a torque on a body outside the world is ignored", DebugName());
        return;
    }
    if (isKinematic_) return;
    btRigidBody& rigid = *state_->rigid;
    const btVector3 t = ToBt(torque);
    // Modes that ignore the body's inertia scale by it first.
    const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        rigid.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Bullet multiplies a torque by the inverse inertia, so this product leaves t itself as
        // the angular acceleration.
        rigid.applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        rigid.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        // Added straight to the velocity, so inertia plays no part, but the angular factor must be
        // applied by hand to hold locked axes still.
        rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
        break;
    }
    rigid.activate(true);
}

void Rigidbody::MovePosition(const Vec3& position) {
    if (!CheckInput(position, "position")) return;
    // Only the transform is changed, so this also works without a state; a body in the world takes
    // the new pose when moved transforms are pushed at the next step.
    transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    // A quaternion of almost zero length has no direction to normalize and so describes no
    // rotation.
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w) || glm::length(rotation) < 1e-6f) {
        log::Warning("{}: rotation is not a finite non-zero quaternion; ignored", DebugName());
        return;
    }
    transform().SetRotation(rotation);
}

} // namespace engine
