#pragma once
// Marks a character for a blob shadow: a soft dark disc on the ground below its object.

#include "engine/scene/component.hpp"

namespace engine::render {

class BlobShadowCaster final : public Cloneable<BlobShadowCaster> {
  public:
    BlobShadowCaster() = default;
    BlobShadowCaster(float radius, float opacity) : radius_(radius), opacity_(opacity) {}
    BlobShadowCaster(const BlobShadowCaster& other)
        : Cloneable(other), radius_(other.radius_), opacity_(other.opacity_),
          groundHeight_(other.groundHeight_) {}

    void OnEnable() override;
    void OnDisable() override;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float opacity() const { return opacity_; }
    void SetOpacity(float o) { opacity_ = o; }
    // The world height of the ground the shadow lies on.
    float groundHeight() const { return groundHeight_; }
    void SetGroundHeight(float y) { groundHeight_ = y; }

  private:
    friend class SceneRenderer;
    float radius_ = 0.5f;
    float opacity_ = 0.5f;
    float groundHeight_ = 0.0f;
    std::size_t slot_ = 0;
};

} // namespace engine::render
