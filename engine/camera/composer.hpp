#pragma once
// Aim: keeps the look-at target at a point of the screen. Inside the dead zone the camera does
// not turn; inside the soft zone it turns towards the target with damping; the target never
// leaves the soft zone. Zone sizes are fractions of the screen (width across, height up;
// up to 2); a soft zone of 0 keeps the target exactly at its screen point, frame by frame.

#include "engine/camera/camera_body.hpp"

namespace engine::camera {

class Composer final : public CameraAim {
  public:
    Vec3 trackedObjectOffset{0.0f}; // added to the target's position, world axes
    float screenX = 0.5f;           // where the target is held: 0 left .. 1 right
    float screenY = 0.5f;           // 0 bottom .. 1 top
    float deadZoneWidth = 0.0f;
    float deadZoneHeight = 0.0f;
    float softZoneWidth = 0.8f;
    float softZoneHeight = 0.8f;
    float horizontalDamping = 0.5f; // seconds
    float verticalDamping = 0.5f;

    void Aim(const VirtualCamera& camera, CameraState& state, const RigContext& context) override;
    std::unique_ptr<CameraAim> Clone() const override { return std::make_unique<Composer>(*this); }

  private:
    float yaw_ = 0.0f;   // degrees about world up
    float pitch_ = 0.0f; // degrees, positive looks down
    bool valid_ = false;
};

} // namespace engine::camera
