#pragma once
// A capsule collider: a cylinder with half-sphere ends along one local axis. height is the full
// length, ends included; a height under two radii makes a sphere.

#include "engine/physics/collider.hpp"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y);

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis direction() const { return direction_; }
    void SetDirection(CapsuleAxis axis);

    std::unique_ptr<btConvexShape> MakeShape(const Vec3& worldScale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

} // namespace engine
