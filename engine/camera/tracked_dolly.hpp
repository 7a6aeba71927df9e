#pragma once
// Body: rides a dolly path at a path position that game code moves (a routine, a tween). The
// offset is in the path's frame at that point (x to the side, y up, z along the path). Damping
// in seconds per world axis; (0, 0, 0), the default, sits exactly on the path.

#include "engine/camera/camera_body.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/core/ref.hpp"

namespace engine::camera {

class TrackedDolly final : public CameraBody {
  public:
    Ref<DollyPath> path;
    float pathPosition = 0.0f;
    PathUnits positionUnits = PathUnits::Waypoints;
    Vec3 pathOffset{0.0f};
    Vec3 damping{0.0f};

    void Place(const VirtualCamera& camera, CameraState& state, const RigContext& context) override;
    std::unique_ptr<CameraBody> Clone() const override {
        return std::make_unique<TrackedDolly>(*this);
    }

  private:
    Vec3 placed_{0.0f};
    bool valid_ = false;
};

} // namespace engine::camera
