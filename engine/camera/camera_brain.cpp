/*
 * Moves the Camera on the same object to the chosen virtual camera, or to a mix of two during a
 * blend. Each step picks a camera, starts or drops a blend if the pick changed, updates the states
 * involved, and writes the result to the transform and lens. That result is kept, because an
 * interrupted blend starts from it.
 */
#include "engine/camera/camera_brain.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_rig.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine::camera {

void CameraBrain::OnEnable() {
    runtime().Module<CameraRig>().Register(*this);
}
void CameraBrain::OnDisable() {
    runtime().Module<CameraRig>().Unregister(*this);
}

float CameraBrain::blendProgress() const {
    if (!blending_ || duration_ <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void CameraBrain::Step(CameraRig& rig) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!warned_) log::Warning("{}: a camera brain needs a Camera on its object", DebugName());
        warned_ = true;
        return;
    }
    VirtualCamera* chosen = rig.HighestPriority();
    // Returns before the cut flag is read, so a requested cut waits for a camera to show.
    if (!chosen) return; // nothing to show: the camera stays where it is

    const Time& t = time();
    const float dt = ignoreTimeScale ? t.UnscaledDeltaTime() : t.DeltaTime();
    const float aspect = rig.aspect();

    VirtualCamera* current = active_.Get();
    if (cut_) {
        cut_ = false;
        blending_ = false;
        from_ = nullptr;
        // Making current equal to chosen skips the blend setup below.
        active_ = current = chosen;
    }
    if (chosen != current) {
        const bool first = !current && !hasOutput_;
        if (first || defaultBlend.style == BlendStyle::Cut || !(defaultBlend.time > 0.0f)) {
            blending_ = false;
        } else {
            if (blending_ || !current) {
                // From what is on screen now: the middle of a blend, or a camera that is gone.
                from_ = nullptr;
                // With from_ empty, this snapshot stays fixed for the whole blend.
                fromState_ = output_;
            } else {
                from_ = current;
                fromState_ = current->state();
            }
            elapsed_ = 0.0;
            duration_ = defaultBlend.time;
            style_ = defaultBlend.style;
            blending_ = true;
        }
        active_ = chosen;
    }

    CameraState out = chosen->UpdateState(dt, aspect);
    if (blending_) {
        // The outgoing camera keeps updating while it fades; if it is destroyed, its last state is
        // used.
        if (VirtualCamera* from = from_.Get()) fromState_ = from->UpdateState(dt, aspect);
        elapsed_ += dt;
        const float p = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
        if (p >= 1.0f) {
            blending_ = false;
            from_ = nullptr;
        } else {
            // The easing is slow at both ends: p = 0.25 gives a weight of about 0.16, p = 0.5
            // gives 0.5.
            const float w = style_ == BlendStyle::Linear ? p : p * p * (3.0f - 2.0f * p);
            out = Interpolate(fromState_, out, w);
        }
    }
    Transform& own = camera->transform();
    own.SetPosition(out.position);
    own.SetRotation(out.rotation);
    camera->SetLens(out.lens);
    output_ = out;
    hasOutput_ = true;
}

} // namespace engine::camera
