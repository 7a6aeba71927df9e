#pragma once
// The brain: on the object of the Camera it drives. Each frame, at the rig's late step (after
// LateUpdate), it picks the live virtual camera of highest priority (ties: the one enabled
// last) and moves its Camera to what that one shows. When the pick changes it blends from what
// was shown to the new camera over `defaultBlend.time` seconds, easing in and out; the first
// pick, a cut, or a blend time of 0 switches at once. A blend that is interrupted continues from
// wherever it had got to. At the end of a blend the Camera shows the new camera exactly.

#include "engine/camera/camera_state.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine::camera {

class VirtualCamera;
class CameraRig;

enum class BlendStyle { Cut, Linear, EaseInOut };

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 1.0f; // seconds
};

class CameraBrain final : public Cloneable<CameraBrain> {
  public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other)
        : Cloneable<CameraBrain>(other), defaultBlend(other.defaultBlend),
          ignoreTimeScale(other.ignoreTimeScale) {}

    BlendDefinition defaultBlend;
    // Blends and damping in real time rather than game time.
    bool ignoreTimeScale = false;

    void OnEnable() override;
    void OnDisable() override;

    // The virtual camera being shown (or blended to); nullptr before the first pick.
    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // 0..1 through the current blend; 1 when not blending.
    float blendProgress() const;
    // What the Camera was last given.
    const CameraState& output() const { return output_; }

    // The next step shows the camera of highest priority at once, ending any blend: for a view
    // that opens a new place, where blending from the old one would sweep across the world.
    void Cut() { cut_ = true; }

    // The rig's late step.
    void Step(CameraRig& rig);

  private:
    Ref<VirtualCamera> active_;
    bool blending_ = false;
    Ref<VirtualCamera> from_; // empty when blending from a snapshot
    CameraState fromState_;
    double elapsed_ = 0.0; // summed in double so N frames of 1/N s make exactly a second
    double duration_ = 0.0;
    BlendStyle style_ = BlendStyle::EaseInOut;
    CameraState output_;
    bool hasOutput_ = false;
    bool warned_ = false;
    bool cut_ = false;
};

} // namespace engine::camera
