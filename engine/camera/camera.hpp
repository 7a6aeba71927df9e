#pragma once
// The real camera: the lens the renderer draws with, and the conversions between the screen and
// the world. Screen points are pixels with the origin at the bottom-left, x to the right, y up;
// their z is the distance in front of the camera along its forward axis. The brain on the same
// object moves it to what the chosen virtual camera shows. A shake moves only the view matrix
// the renderer draws with; the screen-to-world conversions keep to the unshaken transform.

#include "engine/camera/camera_state.hpp"
#include "engine/camera/view_shake.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Runtime;
}

namespace engine::camera {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

class Camera final : public Cloneable<Camera> {
  public:
    Camera() = default;
    Camera(const Camera&) = default;

    void OnEnable() override;
    void OnDisable() override;

    const Lens& lens() const { return lens_; }
    // Bad values are logged and the old ones kept.
    void SetLens(const Lens& lens);
    float fieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return lens_.nearClip; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return lens_.farClip; }
    void SetFarClipPlane(float distance);

    // For a screen of `screenSize` pixels; a screen smaller than a pixel (or NaN) is logged and
    // the rig's screen size used instead.
    Vec3 WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen, Vec2 screenSize) const;
    // The world point under a screen point, on the near clip plane.
    Vec3 ScreenToWorldPointAtNearPlane(Vec2 screen, Vec2 screenSize) const {
        return ScreenToWorldPoint(Vec3(screen, lens_.nearClip), screenSize);
    }
    // From the near clip plane through the screen point.
    Ray ScreenPointToRay(Vec2 screen, Vec2 screenSize) const;
    // The same with the rig's screen size (set by the platform).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    // What the renderer needs: left-handed, looking along +z, depth -1..1; shaken while a
    // shake runs.
    Mat4 viewMatrix() const;

    // Starts a shake of the view (again from full strength if one is running). The rig moves
    // it on by real time at its late step, so slow motion does not stretch it.
    void Shake(const ShakeSettings& settings = {}) { shake_.Start(settings); }
    const ViewShake& shake() const { return shake_; }
    void AdvanceShake(float seconds) { shake_.Advance(seconds); }
    Mat4 projectionMatrix(float aspect) const;

    // The camera tagged "MainCamera" that is enabled on an active object, or else the first
    // enabled one; nullptr when there is none.
    static Camera* Main(Runtime& runtime);

  private:
    Vec2 CheckedScreen(Vec2 screenSize) const;

    Lens lens_;
    ViewShake shake_;
};

} // namespace engine::camera
