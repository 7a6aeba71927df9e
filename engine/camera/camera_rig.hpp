#pragma once
// The camera rig: one per runtime (runtime.Module<camera::CameraRig>()). It knows the live
// virtual cameras, the cameras and their brains, and the screen size the platform reports, and
// steps every brain at the frame's late step, after LateUpdate, so cameras follow targets moved
// by Update, routines, tweens and animators in the same frame; then it moves every camera's
// view shake on by the frame's real duration.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"

#include <cstdint>
#include <vector>

namespace engine {
class Runtime;
}

namespace engine::camera {

class Camera;
class CameraBrain;
class VirtualCamera;

class CameraRig {
  public:
    explicit CameraRig(Runtime& runtime);
    ~CameraRig();
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    // Pixels; a portrait phone screen until the platform says otherwise. Sizes below one pixel
    // (or NaN) are logged and the old size kept.
    Vec2 screenSize() const { return screen_; }
    void SetScreenSize(Vec2 pixels);
    float aspect() const { return screen_.x / screen_.y; }

    // The live (enabled, on an active object) virtual camera of highest priority; of equal
    // priorities the one enabled last. nullptr when none is live.
    VirtualCamera* HighestPriority() const;
    // See Camera::Main.
    Camera* mainCamera() const;

    // The late step of the frame; the runtime calls it.
    void Step();

    // --- components register themselves while enabled
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(CameraBrain& brain);
    void Unregister(CameraBrain& brain);
    std::uint64_t NextActivation() { return ++activations_; }

  private:
    Runtime& runtime_;
    EventToken hook_;
    Vec2 screen_{1080.0f, 1920.0f};
    std::vector<Ref<VirtualCamera>> virtualCameras_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    std::uint64_t activations_ = 0;
};

} // namespace engine::camera
