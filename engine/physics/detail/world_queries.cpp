// Rays into the world, and joints between bodies.

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

#include <algorithm>

namespace engine::physics_detail {

// The role in user index 2 decides what the user pointer is: a ColliderState for statics and
// movers, a BodyState for bodies. Casting without that check would read the wrong type.
Collider* WorldImpl::ColliderOf(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    switch (static_cast<Role>(object->getUserIndex2())) {
    case Role::Static:
    case Role::Mover:
        return static_cast<ColliderState*>(object->getUserPointer())->collider;
    case Role::Body: {
        const auto* body = static_cast<const BodyState*>(object->getUserPointer());
        if (body->parts.empty()) return nullptr;
        // A body with a single shape has no child index and arrives with -1, so anything out of
        // range falls back to the first part.
        const auto i = child >= 0 && child < static_cast<int>(body->parts.size()) ? child : 0;
        return body->parts[static_cast<std::size_t>(i)];
    }
    default:
        return nullptr;
    }
}

std::optional<RaycastHit> WorldImpl::Raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance) const {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, which would pass a plain "<= 0" test.
    if (!IsFinite(origin) || !IsFinite(direction) || !(length > 0.0f) || !(maxDistance > 0.0f)) {
        log::Warning("Raycast: origin, direction and distance must be finite, the direction "
                     "not zero and the distance positive");
        return std::nullopt;
    }
    const btVector3 from = ToBt(origin);
    // The direction is normalised, so its length does not stretch the ray. The cap keeps the end
    // point finite even for an infinite distance.
    const btVector3 to = from + ToBt(direction / length) * std::min(maxDistance, 1e6f);
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        // Bullet's closest-hit callback does not keep the child index, so it is recorded with each
        // nearer hit; the last one recorded belongs to the final result.
        int child = -1;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                                 bool normalInWorldSpace) override {
            child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    } hit(from, to);
    dynamics_->rayTest(from, to, hit);
    if (!hit.hasHit()) return std::nullopt;
    RaycastHit out;
    out.collider = ColliderOf(hit.m_collisionObject, hit.child);
    out.point = FromBt(hit.m_hitPointWorld);
    out.normal = FromBt(hit.m_hitNormalWorld.normalized());
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 10 unit ray is 2.5.
    out.distance = hit.m_closestHitFraction * (to - from).length();
    return out;
}

int WorldImpl::AddJoint(std::unique_ptr<btTypedConstraint> joint, Rigidbody& a, Rigidbody& b) {
    if (!joint || !a.state() || !b.state()) {
        log::Error("a joint needs two bodies in the world");
        return 0;
    }
    dynamics_->addConstraint(joint.get(), true); // joined bodies do not collide
    joints_.push_back(Joint{nextJoint_, std::move(joint), &a, &b});
    // Ids start at 1 and are not reused, which leaves 0 free to mean refusal.
    return nextJoint_++;
}

void WorldImpl::RemoveJoint(int id) {
    const auto it =
        std::find_if(joints_.begin(), joints_.end(), [&](const Joint& j) { return j.id == id; });
    // An unknown id is ignored, so a caller may still remove a joint that already left with one of
    // its bodies.
    if (it == joints_.end()) return;
    dynamics_->removeConstraint(it->constraint.get());
    joints_.erase(it);
}

btTypedConstraint* WorldImpl::joint(int id) const {
    const auto it =
        std::find_if(joints_.begin(), joints_.end(), [&](const Joint& j) { return j.id == id; });
    // The pointer is borrowed and stays valid only until the joint is removed, directly or with a
    // body.
    return it == joints_.end() ? nullptr : it->constraint.get();
}

void WorldImpl::RemoveBodyJoints(Rigidbody& body) {
    std::erase_if(joints_, [&](Joint& j) {
        if (j.a != &body && j.b != &body) return false;
        // The constraint leaves the world before erase_if destroys its owner.
        dynamics_->removeConstraint(j.constraint.get());
        return true;
    });
}

} // namespace engine::physics_detail
