#pragma once
// Body: behind the follow target, turned with it, like a camera on a boom fixed to its back.
// Damping lags the target's motion per axis of the target's own frame (x sideways, y up,
// z forward), in seconds to close 99% of the gap; (0, 0, 0) follows rigidly.

#include "engine/camera/camera_body.hpp"

namespace engine::camera {

class ThirdPersonFollow final : public CameraBody {
  public:
    Vec3 damping{0.1f, 0.5f, 0.3f};
    // Where the boom starts, in the target's frame.
    Vec3 shoulderOffset{0.0f, 2.0f, 0.0f};
    // How far behind the shoulder the camera sits.
    float cameraDistance = 6.0f;

    void Place(const VirtualCamera& camera, CameraState& state, const RigContext& context) override;
    std::unique_ptr<CameraBody> Clone() const override {
        return std::make_unique<ThirdPersonFollow>(*this);
    }

  private:
    Vec3 followed_{0.0f}; // the damped target position
    bool valid_ = false;
};

} // namespace engine::camera
