/*
 * Puts the camera at a point on the path, shifted within the path's own frame and then damped in
 * world axes; without a path the state is left as it was.
 */
#include "engine/camera/tracked_dolly.hpp"

#include "engine/camera/offset_follow.hpp"

namespace engine::camera {

void TrackedDolly::Place(const VirtualCamera&, CameraState& state, const RigContext& context) {
    const DollyPath* p = path.Get();
    if (!p) return;
    Vec3 wanted = p->EvaluatePosition(pathPosition, positionUnits);
    if (pathOffset != Vec3(0.0f)) {
        const Vec3 along = p->EvaluateTangent(pathPosition, positionUnits);
        Vec3 side = glm::cross(kUp, along);
        // A path running straight up or down is parallel to kUp and gives a zero cross product,
        // which cannot be normalised, so kRight stands in.
        side = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : kRight;
        const Vec3 up = glm::cross(along, side);
        wanted += side * pathOffset.x + up * pathOffset.y + along * pathOffset.z;
    }
    placed_ = context.reset || !valid_ ? wanted
                                       : DampTowards(placed_, wanted, damping, context.deltaTime);
    valid_ = true;
    state.position = placed_;
}

} // namespace engine::camera
