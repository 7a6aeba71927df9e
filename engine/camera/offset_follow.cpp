/*
 * Places the camera at the target plus an offset, either at once or by closing part of the gap
 * from the last placed position; with no target the state is left as it was.
 */
#include "engine/camera/offset_follow.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/scene/transform.hpp"

namespace engine::camera {

Vec3 DampTowards(const Vec3& current, const Vec3& target, const Vec3& damping, float dt) {
    Vec3 out = current;
    for (int axis = 0; axis < 3; ++axis)
        out[axis] += (target[axis] - current[axis]) * DampFraction(damping[axis], dt);
    return out;
}

void OffsetFollow::Place(const VirtualCamera& camera, CameraState& state,
                         const RigContext& context) {
    const Transform* target = camera.follow();
    if (!target) return;
    const Vec3 wanted = binding == Binding::World
                            ? target->position() + offset
                            : target->position() + target->rotation() * offset;
    // Damping applies to the finished position, so with TargetLocal a turning target also makes
    // the camera swing round with a lag.
    placed_ = context.reset || !valid_ ? wanted
                                       : DampTowards(placed_, wanted, damping, context.deltaTime);
    valid_ = true;
    state.position = placed_;
}

} // namespace engine::camera
