/*
 * Holds a capsule's radius, full height and axis, and turns them into a Bullet capsule for a given
 * world scale. Setters refuse non-finite lengths, store negative ones as positive, and then call
 * Rebuild.
 */
#include "engine/physics/capsule_collider.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/shapes.hpp"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <algorithm>
#include <cmath>

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleAxis axis) : direction_(axis) {
    // The members already hold their defaults here, so a non-finite argument leaves 0.5 for the
    // radius or 2 for the height.
    radius_ = std::isfinite(radius) ? std::abs(radius) : radius_;
    height_ = std::isfinite(height) ? std::abs(height) : height_;
}

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        log::Warning("{}: radius must be finite; kept", DebugName());
        return;
    }
    radius_ = std::abs(radius);
    Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) {
        log::Warning("{}: height must be finite; kept", DebugName());
        return;
    }
    height_ = std::abs(height);
    Rebuild();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
    direction_ = axis;
    Rebuild();
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(const Vec3& worldScale) const {
    const Vec3 s = glm::abs(worldScale);
    const int axis = static_cast<int>(direction_);
    const float along = s[axis];
    // The cross-section stays round, so the larger of the two other scales wins: along Y with
    // scale (2, 3, 1), radius 0.5 becomes 1 and height 2 becomes 6.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return physics_detail::MakeCapsule(radius_ * across, height_ * along, axis);
}

} // namespace engine
