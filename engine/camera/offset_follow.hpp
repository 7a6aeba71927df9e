#pragma once
// Body: at a fixed offset from the follow target, in world axes or in the target's own frame.
// The camera's rotation is left to the aim (or to its own transform). Damping in seconds per
// world axis; (0, 0, 0), the default, follows rigidly.

#include "engine/camera/camera_body.hpp"

namespace engine::camera {

class OffsetFollow final : public CameraBody {
  public:
    enum class Binding { World, TargetLocal };

    Vec3 offset{0.0f, 5.0f, -10.0f};
    Binding binding = Binding::World;
    Vec3 damping{0.0f, 0.0f, 0.0f};

    void Place(const VirtualCamera& camera, CameraState& state, const RigContext& context) override;
    std::unique_ptr<CameraBody> Clone() const override {
        return std::make_unique<OffsetFollow>(*this);
    }

  private:
    Vec3 placed_{0.0f};
    bool valid_ = false;
};

// Moves `current` towards `target` per world axis with `damping` seconds; snaps when reset.
Vec3 DampTowards(const Vec3& current, const Vec3& target, const Vec3& damping, float dt);

} // namespace engine::camera
