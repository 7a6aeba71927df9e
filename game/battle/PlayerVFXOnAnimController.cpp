/*
 * Links the current hero's animation events to particle effects that stop after a set time. Start
 * subscribes to hero switches; each switch starts a routine that waits for a hub and moves the
 * bindings in events_ to it. From then on a hub event calls a PlayVfx method, which passes its
 * effect and time to Play. Each play runs in a routine of its own.
 */
#include "game/battle/PlayerVFXOnAnimController.hpp"

#include "engine/anim/particle_effect.hpp"
#include "game/battle/BattleController.hpp"
#include "game/battle/PlayerAnimationEvents.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/PlayerData.hpp"

namespace game {

namespace {

// Gives null when the battle, its current hero or that hero's hub is absent, so the wait below
// needs just one test.
PlayerAnimationEvents* CurrentEvents() {
    BattleController* battle = BattleController::Instance();
    PlayerData* hero = battle ? battle->CurrentPlayerData.Get() : nullptr;
    return hero ? hero->EVENTS.Get() : nullptr;
}

} // namespace

void PlayerVFXOnAnimController::Start() {
    // One frame later, once the gates' controller has claimed its Instance.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        // Looked up once; without a gates controller at this point, no switch is heard.
        if (GatesController* gates = GatesController::Instance())
            gates_.Add(gates->OnChangeCharacter, this,
                       &PlayerVFXOnAnimController::OnChangeCharacter);
    });
}

void PlayerVFXOnAnimController::OnDestroy() {
    // Both sets hold this object's address and must be dropped before it goes.
    events_.Clear();
    gates_.Clear();
}

void PlayerVFXOnAnimController::OnChangeCharacter() {
    // A routine, because the hub may not be available while the event is being raised. The wait
    // has no time limit and stays pending until a hub exists.
    StartRoutine(AnimEventsCheck());
}

engine::Routine PlayerVFXOnAnimController::AnimEventsCheck() {
    // The switch is announced before it is made: the new hero's hub from the next frame on.
    co_await engine::WaitUntil{[] { return CurrentEvents() != nullptr; }};
    // Read again after the wait, whose condition has just held, so the pointer is not null.
    PlayerAnimationEvents* events = CurrentEvents();
    // The next switch binds to the new hero's hub only.
    events_.Clear();
    // Kept for the Events() accessor; the bindings themselves live in events_.
    Events_ = events;
    using Self = PlayerVFXOnAnimController;
    events_.Add(events->OnFlex, this, &Self::PlayVfxFlex)
        .Add(events->OnFlex1, this, &Self::PlayVfxFlex1)
        .Add(events->OnFirstPunch, this, &Self::PlayVfxHit0)
        .Add(events->OnSecondPunch, this, &Self::PlayVfxHit1)
        .Add(events->OnThirdPunch, this, &Self::PlayVfxHit2)
        .Add(events->OnFinPunch, this, &Self::PlayVfxFinalHit)
        .Add(events->OnFinPunchVFX1, this, &Self::FinPunchVFX1);
}

void PlayerVFXOnAnimController::PlayVfxFlex() {
    Play(VfxOnFlex, TimeVfxHitFinal);
}

void PlayerVFXOnAnimController::PlayVfxFlex1() {
    Play(VfxOnFlex1, TimeVfxHitFinal);
}

void PlayerVFXOnAnimController::FinPunchVFX1() {
    Play(OnFinPunchVFX1, TimeVfxHitFinal);
}

void PlayerVFXOnAnimController::PlayVfxFinalHit() {
    Play(VfxHitFinal, TimeVfxOnFlex);
}

void PlayerVFXOnAnimController::PlayVfxHit0() {
    // With the default 0.3 s, a hit at 2 s has its effect stopped at about 2.3 s.
    Play(VfxHit0, TimeVfxHit0);
}

void PlayerVFXOnAnimController::PlayVfxHit1() {
    Play(VfxHit1, TimeVfxHit1);
}

void PlayerVFXOnAnimController::PlayVfxHit2() {
    Play(VfxHit2, TimeVfxHit2);
}

void PlayerVFXOnAnimController::Play(const engine::Ref<engine::ParticleEffect>& effect,
                                     float time) {
    // Separate routines let different effects overlap: a second hit does not delay the stop of the
    // first one's effect.
    StartRoutine(PlayCheck(effect, time));
}

// The reference is taken by value, so the coroutine keeps its own copy across the wait and does
// not depend on the caller's argument.
engine::Routine PlayerVFXOnAnimController::PlayCheck(engine::Ref<engine::ParticleEffect> effect,
                                                     float time) {
    // An unassigned effect ends the routine at once, without a wait.
    if (!effect) co_return;
    effect->Play(true);
    co_await engine::WaitSeconds{time};
    // Checked again, because the effect can be destroyed while the routine waits.
    if (engine::ParticleEffect* e = effect.Get()) e->Stop(true);
}

} // namespace game
