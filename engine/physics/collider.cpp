/*
 * Holds the settings shared by the collider kinds and ties a collider's presence in the physics
 * world to being enabled. Enabling attaches it and disabling detaches it through the world's
 * implementation, and a non-null state marks it as present. Setters store the value first and then
 * call Rebuild, so the world re-creates the collider from the new settings.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <cmath>

namespace engine {

Collider::Collider() = default;

// state_ is left out on purpose: it belongs to the source's entry in the world, and the copy gets
// its own when enabled.
Collider::Collider(const Collider& other)
    : Component(other), center_(other.center_), isTrigger_(other.isTrigger_), layer_(other.layer_),
      friction_(other.friction_), bounciness_(other.bounciness_) {}

// Defined here because destroying state_ needs the complete ColliderState, which the header only
// declares.
Collider::~Collider() = default;

void Collider::OnEnable() {
    runtime().Module<PhysicsWorld>().impl().AttachCollider(*this);
}

void Collider::OnDisable() {
    // The world may already be gone when this runs, hence a lookup that can come back null.
    if (auto* world = runtime().FindModule<PhysicsWorld>()) world->impl().DetachCollider(*this);
}

void Collider::SetState(std::unique_ptr<physics_detail::ColliderState> state) {
    state_ = std::move(state);
}
std::unique_ptr<physics_detail::ColliderState> Collider::TakeState() {
    // The move leaves state_ null, so inWorld() turns false at once.
    return std::move(state_);
}

void Collider::Rebuild() {
    // Outside the world there is no shape to replace; the changed members simply wait.
    if (!state_) return;
    if (auto* world = runtime().FindModule<PhysicsWorld>()) world->impl().RebuildCollider(*this);
}

void Collider::SetCenter(const Vec3& center) {
    if (!physics_detail::IsFinite(center)) {
        log::Warning("{}: center must be finite; kept", DebugName());
        return;
    }
    center_ = center;
    Rebuild();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider::SetLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld::kLayers) {
        log::Warning("{}: layer {} is outside 0..31; kept {}", DebugName(), layer, layer_);
        return;
    }
    layer_ = layer;
    Rebuild();
}

void Collider::SetFriction(float friction) {
    // Unlike a bad center, a bad friction is not kept out: NaN, infinity and negatives all become
    // 0.
    friction_ = std::isfinite(friction) && friction > 0.0f ? friction : 0.0f;
    Rebuild();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = std::isfinite(bounciness) ? Clamp01(bounciness) : 0.0f;
    Rebuild();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}
bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}
Rigidbody* Collider::attachedRigidbody() const {
    // Disabled bodies are passed over, so the result can be null even when the object has a
    // Rigidbody.
    for (Rigidbody* body : gameObject().GetComponents<Rigidbody>())
        if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

} // namespace engine
