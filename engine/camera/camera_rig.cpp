/*
 * Keeps lists of the enabled virtual cameras, cameras and brains, and runs the brains from a hook
 * on the late stage. Components add and remove themselves, and a brain calls back during its step
 * for the highest priority camera and the aspect. The lists hold Refs, so each walk skips entries
 * whose object is gone.
 */
#include "engine/camera/camera_rig.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"

#include <algorithm>
#include <cmath>

namespace engine::camera {
namespace {

// Erasing before appending means registering twice leaves one entry, now at the end; dead entries
// are dropped on the way.
template <class T> void Add(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
    list.emplace_back(item);
}

template <class T> void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
}

} // namespace

CameraRig::CameraRig(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the destructor must remove it before the rig goes away.
    hook_ = runtime_.AddStageHook(Stage::Late, [this] { Step(); });
}

CameraRig::~CameraRig() {
    runtime_.RemoveStageHook(Stage::Late, hook_);
}

void CameraRig::SetScreenSize(Vec2 pixels) {
    // Written as a negated >= so that NaN is refused too. This keeps both sides at least 1, and
    // aspect() never divides by zero.
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f) || std::isinf(pixels.x) || std::isinf(pixels.y)) {
        log::Warning("camera rig: a screen of {}x{} pixels is refused; keeping {}x{}", pixels.x,
                     pixels.y, screen_.x, screen_.y);
        return;
    }
    screen_ = pixels;
}

VirtualCamera* CameraRig::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (const auto& ref : virtualCameras_) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Activation order breaks ties: with priorities 10, 10 and 5, the later enabled of the two
        // tens wins.
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

// A tagged camera wins wherever it stands in the list; the fallback is the earliest registered, so
// disabling and enabling a camera moves it to the back.
Camera* CameraRig::mainCamera() const {
    Camera* first = nullptr;
    for (const auto& ref : cameras_) {
        Camera* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void CameraRig::Step() {
    // Brains touch no game code, so the list cannot change under this walk.
    for (std::size_t i = 0; i < brains_.size(); ++i)
        if (CameraBrain* b = brains_[i].Get(); b && b->isActiveAndEnabled()) b->Step(*this);
    const float dt = runtime_.time().UnscaledDeltaTime();
    for (const auto& ref : cameras_)
        if (Camera* c = ref.Get()) c->AdvanceShake(dt);
}

void CameraRig::Register(VirtualCamera& c) {
    Add(virtualCameras_, c);
}
void CameraRig::Unregister(VirtualCamera& c) {
    Remove(virtualCameras_, c);
}
void CameraRig::Register(Camera& c) {
    Add(cameras_, c);
}
void CameraRig::Unregister(Camera& c) {
    Remove(cameras_, c);
}
void CameraRig::Register(CameraBrain& b) {
    Add(brains_, b);
}
void CameraRig::Unregister(CameraBrain& b) {
    Remove(brains_, b);
}

} // namespace engine::camera
