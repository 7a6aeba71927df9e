/*
 * Maps points between world and screen, and builds the view and projection matrices from the
 * object's transform and the lens. Both mapping directions scale by the tangents of the half field
 * of view, so one undoes the other for points off the camera's plane when given the same screen
 * size. Lens setters all go through SetLens, and the overloads without a screen size ask the rig
 * for it.
 */
#include "engine/camera/camera.hpp"

#include "engine/camera/camera_rig.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::camera {

void Camera::OnEnable() {
    runtime().Module<CameraRig>().Register(*this);
}
void Camera::OnDisable() {
    runtime().Module<CameraRig>().Unregister(*this);
}

void Camera::SetLens(const Lens& lens) {
    lens_ = Checked(lens, lens_, DebugName());
}

// Changes one field of a copy, so the value is checked together with the rest of the current lens.
void Camera::SetFieldOfView(float degrees) {
    Lens l = lens_;
    l.fieldOfView = degrees;
    SetLens(l);
}

void Camera::SetNearClipPlane(float distance) {
    Lens l = lens_;
    l.nearClip = distance;
    SetLens(l);
}

void Camera::SetFarClipPlane(float distance) {
    Lens l = lens_;
    l.farClip = distance;
    SetLens(l);
}

Vec2 Camera::CheckedScreen(Vec2 screenSize) const {
    // NaN fails the >= tests; isfinite is there for infinity.
    if (screenSize.x >= 1.0f && screenSize.y >= 1.0f && std::isfinite(screenSize.x) &&
        std::isfinite(screenSize.y))
        return screenSize;
    const Vec2 fallback = runtime().Module<CameraRig>().screenSize();
    log::Warning("{}: a screen of {}x{} pixels cannot be mapped; using {}x{}", DebugName(),
                 screenSize.x, screenSize.y, fallback.x, fallback.y);
    return fallback;
}

// With a 90 degree field of view on 1000x500, tanV is 1 and tanH is 2, so a point at local (2, 0,
// 2) has ndcX 0.5 and lands on (750, 250, 2). Behind the camera the division mirrors x and y; the
// negative z returned tells such points apart.
Vec3 Camera::WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const {
    const Vec2 size = CheckedScreen(screenSize);
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const float tanV = std::tan(glm::radians(lens_.fieldOfView) * 0.5f);
    const float tanH = tanV * size.x / size.y;
    // A point in the camera's own plane has no screen position; keep it finite.
    float depth = local.z;
    if (std::abs(depth) < 1e-6f) depth = depth < 0.0f ? -1e-6f : 1e-6f;
    const float ndcX = local.x / (depth * tanH);
    const float ndcY = local.y / (depth * tanV);
    return {(ndcX + 1.0f) * 0.5f * size.x, (ndcY + 1.0f) * 0.5f * size.y, local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen, Vec2 screenSize) const {
    const Vec2 size = CheckedScreen(screenSize);
    const Transform& t = transform();
    const float tanV = std::tan(glm::radians(lens_.fieldOfView) * 0.5f);
    const float tanH = tanV * size.x / size.y;
    const float ndcX = screen.x / size.x * 2.0f - 1.0f;
    const float ndcY = screen.y / size.y * 2.0f - 1.0f;
    // At depth 0 every screen point gives the camera's own position.
    const Vec3 local{ndcX * tanH * screen.z, ndcY * tanV * screen.z, screen.z};
    return t.position() + t.rotation() * local;
}

// Two points on the same line of sight, one unit apart in depth, give the direction.
Ray Camera::ScreenPointToRay(Vec2 screen, Vec2 screenSize) const {
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, lens_.nearClip), screenSize);
    const Vec3 farPoint = ScreenToWorldPoint(Vec3(screen, lens_.nearClip + 1.0f), screenSize);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToScreenPoint(world, runtime().Module<CameraRig>().screenSize());
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ScreenToWorldPoint(screen, runtime().Module<CameraRig>().screenSize());
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    Vec3 p = t.position();
    const Vec3 forward = t.forward();
    Vec3 up = t.up();
    if (shake_.active()) {
        // The offset is in the camera's own axes. The eye and the look-at point shift together, so
        // the shake never changes the viewing direction, only position and roll.
        p += t.rotation() * shake_.offset();
        up = glm::angleAxis(glm::radians(shake_.roll()), forward) * up;
    }
    return glm::lookAtLH(p, p + forward, up);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // The negated test also catches NaN, which a plain <= 0 would let through.
    if (!(aspect > 0.0f) || std::isinf(aspect)) aspect = 1.0f;
    return glm::perspectiveLH_NO(glm::radians(lens_.fieldOfView), aspect, lens_.nearClip,
                                 lens_.farClip);
}

Camera* Camera::Main(Runtime& runtime) {
    return runtime.Module<CameraRig>().mainCamera();
}

} // namespace engine::camera
