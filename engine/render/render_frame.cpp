/*
 * Turns a position, a rotation and lens settings into a CameraView's matrices, left-handed to
 * match the runtime, with the field of view taken in degrees and clip depth running from -1 to 1.
 */
#include "engine/render/render_frame.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

CameraView MakePerspectiveCamera(Vec3 position, Quat rotation, float fovDegrees, float aspect,
                                 float nearClip, float farClip) {
    CameraView camera;
    camera.position = position;
    const Vec3 forward = rotation * kForward;
    const Vec3 up = rotation * kUp;
    camera.view = glm::lookAtLH(position, position + forward, up);
    camera.projection = glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearClip, farClip);
    return camera;
}

} // namespace engine::render
