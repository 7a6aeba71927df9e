/*
 * Moves a hero down the track after its pointer. Start listens for the game's start and restart;
 * OnGameStart adds the speed, finish and cinematic events and sets isRun, which Update checks
 * before it calls Run. The other handlers halt or resume the hero through that same flag.
 * Subscriptions are held in two sets: subscriptions_ is emptied on restart and on destruction,
 * gate_ only on destruction.
 */
#include "game/run/MoveByPointer.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/run/AllFilledSpeed.hpp"
#include "game/run/GatesController.hpp"

#include <algorithm>

namespace game {

namespace {
// Both times are fixed in seconds, so a longer way to the finish point means a faster walk.
constexpr float kLookTime = 0.15f;
constexpr float kWalkTime = 0.5f;
// Far down the track: looking at it faces the hero along world z.
constexpr engine::Vec3 kReleaseLook{0.0f, 0.0f, 100000.0f};
// From x 5 and z 0 this point lies about 0.3 degrees off straight ahead, so the hero's sideways
// position hardly shows in its heading.
constexpr engine::Vec3 kTrackLook{0.0f, 0.0f, 1000.0f};
} // namespace

void MoveByPointer::Start() {
    cc = GetComponent<engine::CharacterMover>();
    if (!cc) engine::log::Error("{}: the hero has no character mover to run with", DebugName());
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnRestart, this, &MoveByPointer::OnRestart)
            .Add(game->OnGameStart, this, &MoveByPointer::OnGameStart);
    // One frame later: the gate controller claims its Instance on its own first frame.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        if (GatesController* gates = GatesController::Instance())
            subscriptions_.Add(gates->OnChangeCharacter, this, &MoveByPointer::ChangeCharacter);
    });
}

void MoveByPointer::Update() {
    if (isRun) Run(time().DeltaTime());
}

void MoveByPointer::Run(float dt) {
    engine::Transform& t = transform();
    // Uses the heading left by the previous frame, as the turn comes further down. At speed 10.435
    // a frame of 0.02 s gives about 0.21 units.
    engine::Vec3 displacement = t.forward() * speed * dt;
    engine::CharacterMover* mover = cc.Get();
    if (mover && !mover->isGrounded()) displacement += t.up() * (-kFallSpeed * dt);
    // Without a mover the hero still runs, but passes through obstacles because the position is
    // set directly.
    if (mover)
        mover->Move(displacement);
    else
        t.SetPosition(t.position() + displacement);

    const engine::GameObject* pointer = Pointer.Get();
    // With no pointer the hero runs straight on, neither turned nor pinned.
    if (!pointer) return;
    const engine::Vec3 target = pointer->transform().position();
    const engine::Vec3 here = t.position();
    const engine::Vec3 toPointer{target.x - here.x, 0.0f, target.z - here.z};
    // A pointer right at the hero gives no direction: keep the heading.
    if (glm::dot(toPointer, toPointer) > 1e-12f) {
        const engine::Quat desired = engine::LookRotation(toPointer, engine::kUp);
        // A frame of 0.02 s takes 5 x 0.02 = 0.1 of the remaining turn. From 0.2 s on the share is
        // held at 1, so a long frame ends on the pointer's direction and does not swing past it.
        t.SetRotation(glm::slerp(t.rotation(), desired, std::clamp(kTurnRate * dt, 0.0f, 1.0f)));
    }
    pos = t.position();
    // Replaces the z the mover reached, so only x and y of the step last: with the pointer at z 50
    // the hero stands at z 47.
    pos.z = target.z - kBehindPointer;
    t.SetPosition(pos);
}

void MoveByPointer::OnDestroy() {
    subscriptions_.Clear();
    gate_.Clear();
    isRun = false;
}

void MoveByPointer::OnMoveToFinishPoint(const engine::Transform& point,
                                        std::function<void()> callBack) {
    // Cleared before the tweens start; otherwise Run would keep pinning z behind the pointer and
    // pull the hero off its way to the spot.
    isRun = false;
    engine::Transform& t = transform();
    const engine::Vec3 p = point.position();
    // Keeping the hero's own height makes the turn and the walk level, even if the point lies
    // higher or lower.
    const engine::Vec3 spot{p.x, t.position().y, p.z};
    engine::tween::LookAt(t, spot, kLookTime, {.ease = engine::tween::Ease::Linear});
    engine::tween::Move(t, spot, kWalkTime, {.ease = engine::tween::Ease::Linear})
        .OnComplete([this, callBack = std::move(callBack)] {
            FaceDownTheTrack();
            if (callBack) callBack();
        });
}

void MoveByPointer::SetPointer(engine::Transform& pointer) {
    Pointer = &pointer.gameObject();
}

void MoveByPointer::ChangeCharacter() {
    if (InputSystem* input = InputSystem::Instance())
        gate_.Add(input->OnRelease, this, &MoveByPointer::OnRelease);
}

void MoveByPointer::OnGameStart() {
    GameC* game = GameC::Instance();
    // Without a GameC the hero never gets its finish event, so the run is not started either.
    if (!game) return;
    subscriptions_.Add(game->OnAllFilled, this, &MoveByPointer::AllFilled)
        .Add(game->OnAllDisfilled, this, &MoveByPointer::AllDisfilled)
        .Add(game->OnFinish, this, &MoveByPointer::Finish);
    if (CinematickController* cinematic = CinematickController::Instance())
        subscriptions_.Add(cinematic->OnShowCinematick, this, &MoveByPointer::OnShowCinematick)
            .Add(cinematic->OnEndCinematick, this, &MoveByPointer::OnEndCinematick);
    isRun = true;
}

void MoveByPointer::OnRestart() {
    isRun = false;
    // This drops the start and restart subscriptions as well, so a later game start no longer
    // reaches this component.
    subscriptions_.Clear();
}

void MoveByPointer::OnRelease() {
    // The gate_ subscription outlives the run, so a release while halted, such as during the walk
    // to the finish point, must not turn the hero.
    if (!isRun) return;
    engine::tween::LookAt(transform(), kReleaseLook, kLookTime,
                          {.ease = engine::tween::Ease::Flash});
}

void MoveByPointer::AllFilled() {
    AllFilledSpeed::Apply(speed, isMultiplayed, speedMultiplayer);
}

void MoveByPointer::AllDisfilled() {
    AllFilledSpeed::TakeBack(speed, isMultiplayed, speedMultiplayer);
}

void MoveByPointer::Finish() {
    // Halted first, so that Run does not turn the hero back towards the pointer on the next frame.
    isRun = false;
    FaceDownTheTrack();
}

void MoveByPointer::OnShowCinematick() {
    isRun = false;
}

void MoveByPointer::OnEndCinematick() {
    isRun = true;
}

void MoveByPointer::FaceDownTheTrack() {
    transform().LookAt(kTrackLook);
}

} // namespace game
