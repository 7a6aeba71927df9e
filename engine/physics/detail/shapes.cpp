/*
 * Builds Bullet's box, sphere and capsule shapes from sizes of either sign, raising extents and
 * radii to at least kMinExtent.
 */
#include "engine/physics/detail/shapes.hpp"

#include "engine/physics/detail/bullet_math.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

namespace engine::physics_detail {

std::unique_ptr<btConvexShape> MakeBox(const Vec3& halfExtents) {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(kMinExtent));
    // The margin is capped at half the smallest half extent: 0.02 gives 0.01, and from 0.08
    // upwards it stays 0.04.
    auto box = std::make_unique<btBoxShape>(ToBt(h));
    // The margin sits inside the box; small boxes need a smaller one.
    box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
    return box;
}

std::unique_ptr<btConvexShape> MakeSphere(float radius) {
    return std::make_unique<btSphereShape>(std::max(std::abs(radius), kMinExtent));
}

std::unique_ptr<btConvexShape> MakeCapsule(float radius, float height, int axis) {
    const float r = std::max(std::abs(radius), kMinExtent);
    // Bullet wants the length without the ends: height 2 with radius 0.5 leaves 1, and height 0.8
    // leaves 0, a sphere.
    const float cylinder = std::max(std::abs(height) - 2.0f * r, 0.0f);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    // btCapsuleShape runs along Y, which covers axis 1.
    default:
        return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

} // namespace engine::physics_detail
