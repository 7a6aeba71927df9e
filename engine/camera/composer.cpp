#include "engine/camera/composer.hpp"

#include "engine/camera/virtual_camera.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::camera {
namespace {

float Wrap180(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

// Half the angle a zone of `fraction` of the screen spans, where the half screen is `halfTan`.
float HalfAngle(float fraction, float halfTan) {
    return glm::degrees(std::atan(std::max(fraction, 0.0f) * halfTan));
}

// One axis of the composer: `error` is how far the wanted angle is from the current one.
float Follow(float current, float error, float soft, float dead, float damping, float dt) {
    dead = std::min(dead, soft);
    const float sign = error < 0.0f ? -1.0f : 1.0f;
    float size = std::abs(error);
    if (size > soft) { // the target never leaves the soft zone
        current += sign * (size - soft);
        size = soft;
    }
    if (size > dead) current += sign * (size - dead) * DampFraction(damping, dt);
    return current;
}

} // namespace

void Composer::Aim(const VirtualCamera& camera, CameraState& state, const RigContext& context) {
    const Transform* target = camera.lookAt();
    if (!target) return;
    const Vec3 d = target->position() + trackedObjectOffset - state.position;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-6f && std::abs(d.y) < 1e-6f) return; // on the target: no direction

    const float tanV = std::tan(glm::radians(state.lens.fieldOfView) * 0.5f);
    const float tanH = tanV * context.aspect;
    // Held off-centre: turn away from the target by the screen point's angle.
    const float wantYaw = glm::degrees(std::atan2(d.x, d.z)) -
                          glm::degrees(std::atan((screenX - 0.5f) * 2.0f * tanH));
    const float wantPitch = glm::degrees(std::atan2(-d.y, flat)) +
                            glm::degrees(std::atan((screenY - 0.5f) * 2.0f * tanV));
    if (context.reset || !valid_) {
        yaw_ = wantYaw;
        pitch_ = wantPitch;
    } else {
        yaw_ = Follow(yaw_, Wrap180(wantYaw - yaw_), HalfAngle(softZoneWidth, tanH),
                      HalfAngle(deadZoneWidth, tanH), horizontalDamping, context.deltaTime);
        pitch_ = Follow(pitch_, wantPitch - pitch_, HalfAngle(softZoneHeight, tanV),
                        HalfAngle(deadZoneHeight, tanV), verticalDamping, context.deltaTime);
    }
    yaw_ = Wrap180(yaw_);
    pitch_ = std::clamp(pitch_, -89.0f, 89.0f);
    valid_ = true;
    state.rotation = EulerDegrees({pitch_, yaw_, 0.0f});
}

} // namespace engine::camera
