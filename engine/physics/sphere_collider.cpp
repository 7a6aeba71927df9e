/*
 * Keeps the radius finite and non-negative, and builds a Bullet sphere from it for a given world
 * scale.
 */
#include "engine/physics/sphere_collider.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/shapes.hpp"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        log::Warning("{}: radius must be finite; kept", DebugName());
        return;
    }
    radius_ = std::abs(radius);
    Rebuild();
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(const Vec3& worldScale) const {
    // Mirrored axes count by magnitude: radius 0.5 at scale (1, -3, 2) gives a sphere of radius
    // 1.5.
    const Vec3 s = glm::abs(worldScale);
    return physics_detail::MakeSphere(radius_ * std::max({s.x, s.y, s.z}));
}

} // namespace engine
