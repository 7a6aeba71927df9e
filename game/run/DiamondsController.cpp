/*
 * Spins and bobs a diamond until OnSnap sends it flying to an anchor, where it is counted, heard
 * and removed. Flight does all of that in one routine, and snapped_ lets it start only once. The
 * costume events change `speed`, which the flight reads anew each frame, so a change takes effect
 * in mid-air.
 */
#include "game/run/DiamondsController.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/audio/GameSounds.hpp"
#include "game/core/GameC.hpp"
#include "game/core/MathTools.hpp"
#include "game/run/AllFilledSpeed.hpp"
#include "game/run/AutoDestroy.hpp"
#include "game/run/LyingMotion.hpp"

namespace game {

namespace {
constexpr float kBobShortest = 0.25f;
constexpr float kBobLongest = 0.5f;
constexpr float kArrivedWait = 0.15f;
// The arrival's effect outlives the diamond by this much, then goes too.
constexpr float kEffectLife = 1.5f;
} // namespace

void DiamondsController::Start() {
    rotator = StartRoutine(LyingMotion::Spin(transform(), time(), kSpinSpeed));
    upper =
        LyingMotion::Bob(transform(), runtime().random(), kBobHeight, kBobShortest, kBobLongest);
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnAllFilled, this, &DiamondsController::AllFilled)
            .Add(game->OnAllDisfilled, this, &DiamondsController::AllDisfilled);
}

void DiamondsController::OnDestroy() {
    subscriptions_.Clear();
}

void DiamondsController::AllFilled() {
    AllFilledSpeed::Apply(speed, isMultiplayed, kFlightFactor);
}

void DiamondsController::AllDisfilled() {
    AllFilledSpeed::TakeBack(speed, isMultiplayed, kFlightFactor);
}

void DiamondsController::OnSnap(engine::GameObject& transformForDiamond) {
    if (snapped_) return;
    snapped_ = true;
    // Only the first collider is switched off, so that it causes no more contacts during the
    // flight.
    if (const auto colliders = gameObject().GetComponents<engine::Collider>(); !colliders.empty())
        colliders.front()->SetEnabled(false);
    StartRoutine(Flight(&transformForDiamond));
}

engine::Routine DiamondsController::Flight(engine::Ref<engine::GameObject> target) {
    // The idle spin and bob move the same transform and would fight the flight steps.
    rotator.Stop();
    upper.Kill();
    const GameC* game = GameC::Instance();
    // Without a GameC, or with a low starting frame rate, the slow-device distance is used.
    const float snapDistance =
        game && game->StartFps >= kSlowFps ? kSnapDistance : kSlowSnapDistance;
    for (;;) {
        const engine::GameObject* anchor = target.Get();
        if (!anchor) break; // the hero went: the diamond still counts
        engine::Transform& t = transform();
        const engine::Transform& to = anchor->transform();
        if (glm::distance(t.position(), to.position()) <= snapDistance) {
            t.SetPosition(to.position());
            t.SetRotation(to.rotation());
            // Once parented, the diamond follows the anchor through the short wait before it is
            // destroyed.
            gameObject().SetParent(target.Get(), /*worldPositionStays=*/true);
            break;
        }
        LyingMotion::StepTowards(t, to, speed * time().DeltaTime());
        co_await engine::WaitEndOfFrame{};
    }
    if (engine::ParticleEffect* effect = VfxOnSnap.Get()) {
        // The effect plays on where the diamond arrived after the diamond has gone.
        engine::GameObject& holder = effect->gameObject();
        // The effect must leave the diamond before that is destroyed. Its new parent is the anchor
        // after a normal arrival, or the diamond's earlier parent if the anchor went.
        holder.SetParent(gameObject().parent(), /*worldPositionStays=*/true);
        holder.AddComponent<AutoDestroy>(kEffectLife);
        effect->Play();
    }
    // Counted before the wait, so the credit does not depend on the object lasting through it.
    Count();
    PlaySound(GameSound::Diamond);
    co_await engine::WaitSeconds{kArrivedWait};
    runtime().Destroy(gameObject());
}

// Adds to the level's count only, and raises the event after the change so that listeners receive
// the new total.
void DiamondsController::Count() {
    GameC* game = GameC::Instance();
    if (!game) return;
    game->DiamondsCurrentLevel = MathTools::AddCredit(game->DiamondsCurrentLevel, 1);
    OnDiamondCounted.Raise(game->DiamondsCurrentLevel);
}

} // namespace game
