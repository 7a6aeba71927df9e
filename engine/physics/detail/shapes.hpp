#pragma once
// Bullet shapes for the collider kinds, with sizes kept above a floor so a collider scaled to
// nothing (a piece shrinking away) stays a valid shape.

#include "engine/core/math.hpp"

#include <memory>

class btConvexShape;

namespace engine::physics_detail {

inline constexpr float kMinExtent = 1e-3f;

std::unique_ptr<btConvexShape> MakeBox(const Vec3& halfExtents);
std::unique_ptr<btConvexShape> MakeSphere(float radius);
// height: full length with the ends; axis 0, 1 or 2.
std::unique_ptr<btConvexShape> MakeCapsule(float radius, float height, int axis);

} // namespace engine::physics_detail
