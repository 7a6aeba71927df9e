/*
 * Lets a stored copy of the target's position lag behind it, then hangs the camera off that point
 * with the target's current rotation, so movement is damped but turning is immediate.
 */
#include "engine/camera/third_person_follow.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/scene/transform.hpp"

namespace engine::camera {

void ThirdPersonFollow::Place(const VirtualCamera& camera, CameraState& state,
                              const RigContext& context) {
    const Transform* target = camera.follow();
    if (!target) return;
    const Vec3 position = target->position();
    const Quat rotation = target->rotation();
    if (context.reset || !valid_) {
        followed_ = position;
    } else {
        // The gap in the target's own axes, each axis closing at its own pace.
        Vec3 gap = glm::inverse(rotation) * (position - followed_);
        // Keeps the part of the gap that is still open: 2 units along z with a fraction of 0.9
        // leave followed_ 0.2 behind.
        for (int axis = 0; axis < 3; ++axis)
            gap[axis] *= 1.0f - DampFraction(damping[axis], context.deltaTime);
        followed_ = position - rotation * gap;
    }
    valid_ = true;
    state.position = followed_ + rotation * (shoulderOffset + Vec3(0.0f, 0.0f, -cameraDistance));
    state.rotation = rotation;
}

} // namespace engine::camera
