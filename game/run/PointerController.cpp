/*
 * Moves the pointer that steers the hero: forward by itself each frame, sideways by drags, and
 * close to the hero again on release. Game events drive it: OnGameStart sets it going and adds the
 * speed, finish and input listeners, a cinematic pauses it, and the level's end or a restart stops
 * it. The listeners sit in groups because they end at different times, and the input group is
 * added and cleared along with isMove.
 */
#include "game/run/PointerController.hpp"

#include "engine/camera/dolly_path.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/camera/CameraController.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/run/AllFilledSpeed.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// A release snaps the pointer close to the hero: a share of the gap when it is small, else a
// fixed half unit on the track's inner side of the hero.
constexpr float kNearGap = 5.0f;
constexpr float kNearShare = 0.15f;
constexpr float kFarOffset = 0.5f;
} // namespace

void PointerController::Awake() {
    instance_.Claim(*this);
}

void PointerController::Start() {
    SetStartCamera();
    if (GameC* game = GameC::Instance()) {
        choose_.Add(game->OnChooseCharacter, this, &PointerController::ChooseCharacter);
        level_.Add(game->OnGameStart, this, &PointerController::OnGameStart)
            .Add(game->OnRestart, this, &PointerController::OnRestart)
            .Add(game->OnLevelEnd, this, &PointerController::OnLevelEnd);
    }
}

void PointerController::Update() {
    if (!isMove) return;
    // Unturned, the two frames agree and the pointer moves straight ahead; turned 30 degrees about
    // the vertical axis, it moves at 60.
    engine::Transform& t = transform();
    // The world forward, applied in the pointer's own axes, as the level expects of it.
    t.Translate(t.forward() * speed * time().DeltaTime(), engine::Space::Self);
}

// choose_ is left in place, so a disabled pointer still sets up the camera when a character is
// chosen; OnDestroy clears it.
void PointerController::OnDisable() {
    level_.Clear();
    speed_.Clear();
    finish_.Clear();
    input_.Clear();
    isMove = false;
}

void PointerController::OnDestroy() {
    OnDisable();
    choose_.Clear();
}

void PointerController::GetMover(engine::Transform& mover, engine::camera::DollyPath* path) {
    // PlayerCollisionController compares its object with Mover, so this also decides whose
    // contacts count.
    Mover = &mover.gameObject();
    Path = path;
    SetStartCamera();
}

void PointerController::SetStartCamera() {
    CameraController* director = CameraController::Instance();
    if (!director) return;
    // There may be no hero yet, and then null is passed; GetMover calls this again once it has
    // one.
    engine::GameObject* hero = Mover.Get();
    director->SetStartCamera(&transform(), hero ? &hero->transform() : nullptr, Path.Get());
}

void PointerController::ChooseCharacter() {
    SetStartCamera();
}

void PointerController::OnGameStart() {
    GameC* game = GameC::Instance();
    if (!game) return;
    speed_.Add(game->OnAllFilled, this, &PointerController::AllFilled)
        .Add(game->OnAllDisfilled, this, &PointerController::AllDisfilled);
    // OnFinish shares its handler with the start of a cinematic, since both halt the pointer and
    // end the drags.
    finish_.Add(game->OnFinish, this, &PointerController::OnShowCinematick);
    if (CinematickController* cinematic = CinematickController::Instance())
        finish_.Add(cinematic->OnShowCinematick, this, &PointerController::OnShowCinematick)
            .Add(cinematic->OnEndCinematick, this, &PointerController::OnEndCinematick);
    isMove = true;
    SubscribeInput();
}

void PointerController::OnLevelEnd(bool /*win*/) {
    Stop();
}

void PointerController::OnRestart() {
    Stop();
}

void PointerController::Stop() {
    // This drops OnGameStart as well, so a stopped pointer is not set going again by that event.
    // speed_ is left until the pointer is disabled.
    level_.Clear();
    finish_.Clear();
    isMove = false;
    input_.Clear();
}

void PointerController::AllFilled() {
    AllFilledSpeed::Apply(speed, isMultiplayed, speedMultiplayer);
}

void PointerController::AllDisfilled() {
    AllFilledSpeed::TakeBack(speed, isMultiplayed, speedMultiplayer);
}

void PointerController::OnShowCinematick() {
    isMove = false;
    input_.Clear();
}

void PointerController::OnEndCinematick() {
    isMove = true;
    SubscribeInput();
}

void PointerController::SubscribeInput() {
    InputSystem* input = InputSystem::Instance();
    // OnEndCinematick may come while the listeners are still in place; a second pair would apply
    // each drag twice.
    if (!input || input_.Count() > 0) return;
    input_.Add(input->OnDragAction, this, &PointerController::OnDragAction)
        .Add(input->OnRelease, this, &PointerController::OnRelease);
}

void PointerController::OnDragAction(engine::Vec2 delta) {
    engine::Transform& t = transform();
    // Only the horizontal part of a drag steers.
    engine::Vec3 p = t.position() + t.right() * (delta.x * kDragFactor * time().DeltaTime());
    // The limits apply to world x, whichever way the pointer's right axis points.
    p.x = std::clamp(p.x, kMinX, kMaxX);
    t.SetPosition(p);
}

void PointerController::OnRelease() {
    const engine::GameObject* hero = Mover.Get();
    if (!hero) return;
    engine::Transform& t = transform();
    const float hx = hero->transform().position().x;
    engine::Vec3 p = t.position();
    const float d = std::abs(hx - p.x);
    // Hero at 2 and pointer at 4: the gap is 2, and the pointer goes to 2 + 0.15 * 2 = 2.3; with
    // the hero at -2 and the same gap it goes to -2.3. From a gap of 5 on, the pointer goes to 1.5
    // for a hero at 2 and to -1.5 for one at -2. A hero at exactly 0 is treated like one at
    // negative x.
    if (d < kNearGap)
        p.x = hx > 0.0f ? hx + kNearShare * d : hx - kNearShare * d;
    else
        p.x = hx > 0.0f ? hx - kFarOffset : hx + kFarOffset;
    t.SetPosition(p); // not clamped: the next drag brings it back into range
}

} // namespace game
