#pragma once
// A box collider: size along the object's local axes, scaled with the object.

#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size) { size_ = Sanitized(size); }

    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);

    std::unique_ptr<btConvexShape> MakeShape(const Vec3& worldScale) const override;

  private:
    static Vec3 Sanitized(const Vec3& size);
    Vec3 size_{1.0f};
};

} // namespace engine
