/*
 * Produces a camera's state once per frame: it starts from the camera's own transform, lets the
 * body and then the aim change it, and writes the outcome back. Enabling and disabling the
 * component registers it with the rig and removes it again.
 */
#include "engine/camera/virtual_camera.hpp"

#include "engine/camera/camera_rig.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

namespace engine::camera {

// Clones may carry the original's damped position, but updatedFrame_ starts at -2 here, so the
// first update passes reset and they snap.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Cloneable<VirtualCamera>(other), priority_(other.priority_), follow_(other.follow_),
      lookAt_(other.lookAt_), lens_(other.lens_),
      body_(other.body_ ? other.body_->Clone() : nullptr),
      aim_(other.aim_ ? other.aim_->Clone() : nullptr) {}

void VirtualCamera::OnEnable() {
    CameraRig& rig = runtime().Module<CameraRig>();
    activation_ = rig.NextActivation();
    rig.Register(*this);
}

void VirtualCamera::OnDisable() {
    runtime().Module<CameraRig>().Unregister(*this);
}

Transform* VirtualCamera::follow() const {
    GameObject* o = follow_.Get();
    return o ? &o->transform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target) {
    follow_ = target ? Ref<GameObject>(target->gameObject()) : Ref<GameObject>();
}

Transform* VirtualCamera::lookAt() const {
    GameObject* o = lookAt_.Get();
    return o ? &o->transform() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt_ = target ? Ref<GameObject>(target->gameObject()) : Ref<GameObject>();
}

void VirtualCamera::SetLens(const Lens& lens) {
    // The current lens is the fallback, so a bad field of view leaves the old one while good clips
    // in the same call still take effect.
    lens_ = Checked(lens, lens_, DebugName());
}

void VirtualCamera::SetFieldOfView(float degrees) {
    Lens l = lens_;
    l.fieldOfView = degrees;
    SetLens(l);
}

const CameraState& VirtualCamera::UpdateState(float deltaTime, float aspect) {
    const std::int64_t frame = time().FrameCount();
    if (frame == updatedFrame_) return state_;
    // Must be worked out before updatedFrame_ is overwritten: after an update in frame 7, frame 8
    // goes on damping but frame 10 resets.
    const RigContext context{deltaTime, aspect, updatedFrame_ != frame - 1};
    updatedFrame_ = frame;

    Transform& own = transform();
    CameraState s;
    s.position = own.position();
    s.rotation = own.rotation();
    s.lens = lens_;
    // The body runs before the aim, since an aim such as Composer measures its direction from the
    // position set here.
    if (body_) body_->Place(*this, s, context);
    if (aim_) aim_->Aim(*this, s, context);
    own.SetPosition(s.position);
    own.SetRotation(s.rotation);
    state_ = s;
    return state_;
}

} // namespace engine::camera
