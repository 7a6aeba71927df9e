/*
 * Keeps a finite, non-negative box size and builds the matching Bullet box from it; a new size
 * reaches the world through Rebuild.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/detail/bullet_math.hpp"
#include "engine/physics/detail/shapes.hpp"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace engine {

Vec3 BoxCollider::Sanitized(const Vec3& size) {
    // Reached only from the constructor, since SetSize turns such sizes away before calling here.
    if (!physics_detail::IsFinite(size)) return Vec3(1.0f);
    return glm::abs(size);
}

void BoxCollider::SetSize(const Vec3& size) {
    if (!physics_detail::IsFinite(size)) {
        log::Warning("{}: size must be finite; kept", DebugName());
        return;
    }
    size_ = Sanitized(size);
    Rebuild();
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(const Vec3& worldScale) const {
    return physics_detail::MakeBox(0.5f * size_ * glm::abs(worldScale));
}

} // namespace engine
