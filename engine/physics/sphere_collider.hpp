#pragma once
// A sphere collider; its radius scales with the largest axis of the object's scale.

#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) { SetRadius(radius); }

    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<btConvexShape> MakeShape(const Vec3& worldScale) const override;

  private:
    float radius_ = 0.5f;
};

} // namespace engine
