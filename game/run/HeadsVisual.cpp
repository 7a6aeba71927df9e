/*
 * Spins and bobs a gate's head until the gate controller raises OnChangeCharacter, then sends it
 * upwards. The spin runs as a routine of its own, so it goes on through the flight.
 */
#include "game/run/HeadsVisual.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/LyingMotion.hpp"

namespace game {

namespace {
// Seconds for one way of the bob, drawn at random between the two.
constexpr float kHeadBobShortest = 0.5f;
constexpr float kHeadBobLongest = 0.85f;
} // namespace

void HeadsVisual::Start() {
    // One frame later: the gate controller claims its Instance on its own first frame.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        if (GatesController* gates = GatesController::Instance())
            subscriptions_.Add(gates->OnChangeCharacter, this, &HeadsVisual::OnChangeCharacter);
    });
    StartRoutine(LyingMotion::Spin(transform(), time(), kSpinSpeed));
    upper = LyingMotion::Bob(transform(), runtime().random(), kBobHeight, kHeadBobShortest,
                             kHeadBobLongest);
}

void HeadsVisual::OnDestroy() {
    subscriptions_.Clear();
}

void HeadsVisual::OnChangeCharacter() {
    // The endless bob also drives the height and would fight the flight. The flight begins
    // wherever the bob stopped: from y 3.5 it ends at 28.5.
    upper.Kill();
    engine::tween::MoveY(transform(), transform().position().y + kFlyHeight, kFlyTime,
                         {.ease = engine::tween::Ease::Flash});
}

} // namespace game
