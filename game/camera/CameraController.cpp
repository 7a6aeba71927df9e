/*
 * Turns requests for a view into priority changes made by coroutines. A switch starts
 * DisableCamerasControl, which waits for a fight camera, zeroes the six priorities and then runs a
 * callback that raises one. Two more routines drive the dolly ride and the run camera's rigid
 * hold; they span frames, so they fetch their cameras again after waiting. Level events come from
 * GameC and presses from the interface, while LateUpdate keeps the run target placed between
 * pointer and hero.
 */
#include "game/camera/CameraController.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/composer.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/camera/third_person_follow.hpp"
#include "engine/camera/tracked_dolly.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/pointer_event.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/GameC.hpp"

namespace game {

using engine::camera::Composer;
using engine::camera::ThirdPersonFollow;
using engine::camera::TrackedDolly;
using engine::camera::VirtualCamera;

namespace {

// A camera that is unset or gone is skipped, so one missing camera does not stop the others from
// being reset.
void SetPriority(const engine::Ref<VirtualCamera>& camera, int priority) {
    if (VirtualCamera* c = camera.Get()) c->SetPriority(priority);
}
} // namespace

CameraController::CameraController(VirtualCamera& storeCamera, VirtualCamera& runCamera,
                                   VirtualCamera& cinematicCamera)
    : StoreCamera(&storeCamera), runcCamera(&runCamera), cinematickCamera(&cinematicCamera) {}

void CameraController::Awake() {
    if (!instance_.Claim(*this)) return; // its object is on its way out
    runtime().DontDestroyOnLoad(gameObject());
    // As a child of the persistent director the target outlives each level; only the pointer and
    // hero it is placed from are replaced, in SetStartCamera.
    runTarget_ = &gameObject().AddChild("runcCameraTarget");
    if (VirtualCamera* cinematic = cinematickCamera.Get())
        cinematickTrackedDolly = cinematic->GetBody<TrackedDolly>();
    // "A press begins" is the primary pointer going down, wherever it lands.
    runtime().Module<engine::ui::Interface>().pointerRouted.Add(
        [this](const engine::PointerEvent& event) { OnPointer(event); }, this);
}

void CameraController::Start() {
    // Repeats the check made in Awake, so a duplicate never adds a second set of handlers to
    // GameC.
    if (Instance() != this) return;
    SetRunCamera();
    if (GameC* game = GameC::Instance()) {
        game->OnLevelStart.Add(this, &CameraController::OnLevelStart);
        game->OnRestart.Add(this, &CameraController::OnRestart);
        game->OnLoadStore.Add(this, &CameraController::OnLoadStore);
    }
}

// Runs after the frame's Update calls, so movement made there is already in the positions read.
void CameraController::LateUpdate() {
    PlaceRunTarget();
}

void CameraController::PlaceRunTarget() {
    engine::GameObject* target = runTarget_.Get();
    const engine::GameObject* pointer = pointer_.Get();
    if (!target || !pointer) return;
    const engine::Quat heading = pointer->transform().rotation();
    engine::Vec3 at = pointer->transform().position();
    if (const engine::GameObject* hero = hero_.Get()) {
        // Across the track as the pointer heads, so a bent section is held the same way.
        const engine::Vec3 across = heading * engine::Vec3(1.0f, 0.0f, 0.0f);
        // The signed sideways distance from hero to pointer. With an unturned heading, the hero at
        // x = 0 and the pointer at x = 4, the lead is 4; the next line takes away 4 * 0.85 = 3.4
        // and leaves the target at x = 0.6. Only the sideways part changes. Without a hero the
        // target sits exactly on the pointer.
        const float lead = glm::dot(at - hero->transform().position(), across);
        at -= across * (lead * (1.0f - kPointerLeadShare));
    }
    target->transform().SetPosition(at);
    target->transform().SetRotation(heading);
}

// Setting a live fight camera releases the switches waiting in DisableCamerasControl. All three
// are stored in one call, so a released routine finds the whole set.
void CameraController::SetCamers(VirtualCamera* fight, VirtualCamera* lastPunch,
                                 VirtualCamera* finish) {
    fightCamera = fight;
    fightCameraLastPunch = lastPunch;
    finishCamera = finish;
}

void CameraController::SetStartCamera(engine::Transform* point, engine::Transform* player,
                                      engine::camera::DollyPath* path) {
    pointer_ = point ? &point->gameObject() : nullptr;
    hero_ = player ? &player->gameObject() : nullptr;
    // Placed now rather than at the next LateUpdate, so the run camera does not begin following
    // from the previous level's spot.
    PlaceRunTarget();
    engine::GameObject* target = runTarget_.Get();
    // Without a point this is null, which detaches the run camera instead of leaving it on a
    // target that no longer moves.
    engine::Transform* follow = point && target ? &target->transform() : nullptr;
    if (VirtualCamera* run = runcCamera.Get()) {
        run->SetFollow(follow);
        run->SetLookAt(follow);
    }
    if (VirtualCamera* cinematic = cinematickCamera.Get()) cinematic->SetLookAt(player);
    if (TrackedDolly* dolly = cinematickTrackedDolly.Get()) dolly->path = path;
}

// Needs SetCamers to have run first: without a finish camera the request is dropped and not kept
// for later.
void CameraController::SetupFinishCamera(engine::Transform* enemy) {
    if (VirtualCamera* finish = finishCamera.Get()) {
        finish->SetFollow(enemy);
        finish->SetLookAt(enemy);
    }
}

void CameraController::SetRunCamera() {
    // The callback runs after every priority has been zeroed, so it has to raise only its own
    // camera.
    StartRoutine(DisableCamerasControl([this] {
        SetDollyPosition(0.0f);
        SetPriority(runcCamera, kLivePriority);
        // The run view opens a level: blending to it from whatever showed before (the last
        // level's finish, the store, the cinematic camera's start) would sweep the view across
        // the world while the hero waits for the first touch.
        if (engine::camera::Camera* camera = engine::camera::Camera::Main(runtime()))
            if (auto* brain = camera->GetComponent<engine::camera::CameraBrain>()) brain->Cut();
    }));
}

void CameraController::SetStoreCamera() {
    StartRoutine(DisableCamerasControl([this] { SetPriority(StoreCamera, kLivePriority); }));
}

void CameraController::SetCinematickCamera() {
    // The ride starts inside the callback, so the dolly does not advance while the switch is still
    // waiting for a level's cameras.
    StartRoutine(DisableCamerasControl([this] {
        SetPriority(cinematickCamera, kLivePriority);
        StartRoutine(MoveCinematickCamera());
    }));
}

// Acts at once on the rendering camera, whichever virtual camera is live, and does not go through
// the switching routine.
void CameraController::ShakeView() {
    if (engine::camera::Camera* camera = engine::camera::Camera::Main(runtime()))
        camera->Shake(kKnockShake);
}

void CameraController::SetFightCamera() {
    StartRoutine(DisableCamerasControl([this] { SetPriority(fightCamera, kLivePriority); }));
}

void CameraController::SetLastPunchCamera() {
    StartRoutine(
        DisableCamerasControl([this] { SetPriority(fightCameraLastPunch, kLivePriority); }));
}

void CameraController::SetFinishCamera() {
    StartRoutine(DisableCamerasControl([this] { SetPriority(finishCamera, kLivePriority); }));
}

void CameraController::DisactiveAllCamers(Callback callback) {
    StartRoutine(DisableCamerasControl(std::move(callback)));
}

void CameraController::OnLevelStart(int /*level*/) {
    // The hold starts straight away, while the switch on the next line may still have to wait for
    // the level's cameras.
    StartRoutine(CheckRunCamera());
    SetRunCamera();
}

void CameraController::OnRestart() {
    SetDollyPosition(0.0f);
}

void CameraController::OnLoadStore() {
    SetStoreCamera();
}

void CameraController::OnPointer(const engine::PointerEvent& event) {
    // Only pointer 0 counts, so a second finger does not release the run camera.
    if (event.phase == engine::PointerEvent::Phase::Down && event.pointerId == 0)
        pressFrame_ = time().FrameCount();
}

// Comparing frame numbers needs no reset: a press in frame 120 holds true throughout frame 120 and
// is false from 121 on.
bool CameraController::PressBeganThisFrame() const {
    return pressFrame_ == time().FrameCount();
}

void CameraController::SetDollyPosition(float position) {
    if (TrackedDolly* dolly = cinematickTrackedDolly.Get()) dolly->pathPosition = position;
}

// The callback is taken by value, so it stays alive in the coroutine while the wait lasts.
engine::Routine CameraController::DisableCamerasControl(Callback callback) {
    // Before the first level has handed over its cameras, and between a level's unloading and
    // the next one's hand-over, every switch waits here.
    if (!fightCamera) co_await engine::WaitUntil{[this] { return static_cast<bool>(fightCamera); }};
    // When several switches were waiting, each one zeroes everything and raises its own camera, so
    // the last to resume decides the view.
    for (const auto* camera : {&StoreCamera, &runcCamera, &cinematickCamera, &fightCamera,
                               &finishCamera, &fightCameraLastPunch})
        SetPriority(*camera, 0);
    if (callback) callback();
}

engine::Routine CameraController::MoveCinematickCamera() {
    SetDollyPosition(0.0f);
    for (;;) {
        TrackedDolly* dolly = cinematickTrackedDolly.Get();
        if (!dolly) co_return;
        // From 0 at 1.5 units per second, 3.9 is reached after about 2.6 seconds, and the next
        // pass sets exactly 4. That also corrects a long frame's overshoot: 3.85 plus 0.2 seconds
        // of travel gives 4.15.
        if (dolly->pathPosition < kDollyNearEnd) {
            dolly->pathPosition += time().DeltaTime() * kDollySpeed;
            co_await engine::WaitEndOfFrame{};
        } else {
            dolly->pathPosition = kDollyEnd;
            // This only readies the run camera; the cinematic camera keeps its priority until
            // another switch is requested.
            StartRoutine(CheckRunCamera());
            co_return;
        }
    }
}

engine::Routine CameraController::CheckRunCamera() {
    VirtualCamera* run = runcCamera.Get();
    if (!run) co_return;
    if (auto* composer = run->GetAim<Composer>()) composer->softZoneWidth = 0.0f;
    if (auto* body = run->GetBody<ThirdPersonFollow>()) {
        // Without the flag, a second check starting during the hold would save the zero written
        // below, and the run camera would stay rigid after the press.
        if (!holdingDamping_) keptDamping_ = body->damping;
        holdingDamping_ = true;
        body->damping = engine::Vec3(0.0f);
    }
    co_await engine::WaitSeconds{kRigidHold};
    // The waits run one after the other, so a press 0.1 seconds into the hold is not counted even
    // if the finger stays down; a new press has to begin later.
    co_await engine::WaitUntil{[this] { return PressBeganThisFrame(); }};

    // Fetched again because the camera may have been destroyed during the waits, leaving the
    // earlier pointer dangling.
    run = runcCamera.Get();
    if (!run) co_return;
    if (auto* body = run->GetBody<ThirdPersonFollow>()) {
        // Overlapping checks may each get here, but they write the same kept value, so a repeated
        // restore changes nothing.
        body->damping = keptDamping_;
        holdingDamping_ = false;
    }
    if (auto* composer = run->GetAim<Composer>()) composer->softZoneWidth = kRunSoftZoneWidth;
}

} // namespace game
