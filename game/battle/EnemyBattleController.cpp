/*
 * Runs the enemy's side of the fight, from its first punch to its flight. OnFinish enables the
 * puppet, sets the cameras and starts the punch loop; the hero's punches arrive through GameC and
 * lower the health. The hit that empties it drops the fight subscriptions, stops the running
 * routines and starts DelayToFly, which holds the slow motion and then calls Launch.
 * BattleController supplies the fighting hero, whose character sets the first wait and whose
 * animation events play the effect. GameC carries IsFinalPunch back to the tap side.
 */
#include "game/battle/EnemyBattleController.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/battle/BattleController.hpp"
#include "game/battle/MultiplyZoneController.hpp"
#include "game/battle/PlayerAnimationEvents.hpp"
#include "game/camera/CameraController.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"

#include <algorithm>

namespace game {

namespace {

// The hero who fights, as the battle knows it.
PlayerData* FightingHero() {
    BattleController* battle = BattleController::Instance();
    return battle ? battle->CurrentPlayerData.Get() : nullptr;
}

} // namespace

// The floor gives a nearly bare hero a visible launch: 1 of 10 parts is 0.1 and becomes 0.25,
// while 6 of 10 stays 0.6. A total of 0 also gives the floor, avoiding the division.
float EnemyBattleController::LaunchScale(int filled, int total) {
    if (total <= 0) return kMinLaunch;
    return std::clamp(static_cast<float>(filled) / static_cast<float>(total), kMinLaunch, 1.0f);
}

void EnemyBattleController::Awake() {
    health_ = Maxhealth;
}

void EnemyBattleController::Start() {
    health_ = Maxhealth; // the level sets Maxhealth after creating the component
    // The puppet makes its bodies when it wakes: the ones left unset are taken from it now.
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        if (!bodyToForce) bodyToForce = p->body(engine::Muscle::Hips);
        if (!PointToTakeImpulseByDammage)
            PointToTakeImpulseByDammage = p->body(engine::Muscle::Spine);
        // Relies on bodyToForce having been filled just above; with no hips body the finish camera
        // gets a null target.
        if (!_transformToFollowFin)
            if (engine::Rigidbody* hips = bodyToForce.Get())
                _transformToFollowFin = &hips->gameObject();
    }
    if (GameC* game = GameC::Instance()) {
        levelEnd_.Add(game->OnLevelEnd, this, &EnemyBattleController::OnLevelEnd);
        fight_.Add(game->OnFinish, this, &EnemyBattleController::OnFinish)
            .Add(game->OnPunch, this, &EnemyBattleController::OnPunch)
            .Add(game->OnFinalPunch, this, &EnemyBattleController::OnPunch);
    }
    // Off until OnFinish or Launch enables it; the bodies are taken above, before this.
    if (engine::PhysicsPuppet* p = puppet.Get()) p->SetEnabled(false);
}

void EnemyBattleController::OnDestroy() {
    heroEvents_.Clear();
    levelEnd_.Clear();
    fight_.Clear();
    RestoreTimeScale();
}

// For a listener that subscribes after the health was set: it asks for the current value instead
// of waiting for the first hit.
void EnemyBattleController::OnGetDependecies() {
    if (!OnUpdateUI.Empty()) OnUpdateUI.Raise(health_, Maxhealth);
}

void EnemyBattleController::OnFinish() {
    if (engine::PhysicsPuppet* p = puppet.Get()) p->SetEnabled(true);
    // Looked up at the finish and not in Start, since a gate can change the fighting hero during
    // the run.
    if (PlayerData* hero = FightingHero())
        if (PlayerAnimationEvents* events = hero->EVENTS.Get())
            heroEvents_.Add(events->OnFinPunchVFX, this, &EnemyBattleController::OnFinPunchVFX);
    CameraController* director = CameraController::Instance();
    if (director) {
        engine::GameObject* follow = _transformToFollowFin.Get();
        director->SetupFinishCamera(follow ? &follow->transform() : nullptr);
    }
    punchDelay = StartRoutine(PunchDelay());
    if (director) director->SetFightCamera();
}

engine::Routine EnemyBattleController::PunchDelay() {
    for (;;) {
        // The wait comes first, so with the default delays the first punch is thrown 1.6 s after
        // the finish and lands at 2.05 s.
        co_await engine::WaitSeconds{delayToPunch};
        Punch();
    }
}

void EnemyBattleController::Punch() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Punch");
    // The wait belongs to this component, which is what lets OnDeath cancel a punch already
    // thrown. GameC is looked up when the punch lands, not when it is thrown.
    CoroutineTemplate::WaitAndDoCoroutine(*this, delayToInvokePunch, [] {
        GameC* game = GameC::Instance();
        if (game && !game->OnEnemyPunch.Empty()) game->OnEnemyPunch.Raise();
    });
}

void EnemyBattleController::OnPunch() {
    TakeDammage(1);
}

// From 5 health, the fourth hit leaves 1 and sets IsFinalPunch, so the next tap raises
// OnFinalPunch; that fifth hit leaves 0 and ends in OnDeath. The knockout hit skips the push and
// the bar update, which Launch makes instead.
void EnemyBattleController::TakeDammage(int dammage) {
    health_ -= dammage;
    if (health_ <= 1) {
        if (GameC* game = GameC::Instance()) game->IsFinalPunch = true;
        if (health_ <= 0) {
            health_ = 0;
            OnDeath();
            return;
        }
    }
    StartRoutine(TakeImpulseDammage());
}

engine::Routine EnemyBattleController::TakeImpulseDammage() {
    OnUpdateUI.Raise(health_, Maxhealth);
    co_await engine::WaitSeconds{kHitImpulseDelay};
    if (engine::Rigidbody* body = PointToTakeImpulseByDammage.Get())
        body->AddForce(engine::Vec3{0.0f, 0.0f, 1.0f} * kHitImpulse, engine::ForceMode::Impulse);
}

void EnemyBattleController::OnDeath() {
    // Further punches no longer count, so OnDeath runs once. The level-end subscription is kept
    // apart and stays.
    fight_.Clear();
    punchDelay.Stop();
    // A punch thrown before the knockout would otherwise still land during the slow motion
    // and could end a won fight as a loss.
    StopAllRoutines();
    knockedOut_ = true;
    // Started after StopAllRoutines, which would otherwise cancel it as well.
    StartRoutine(DelayToFly());
}

engine::Routine EnemyBattleController::DelayToFly() {
    CameraController* director = CameraController::Instance();
    if (director) director->SetLastPunchCamera();
    runtime().time().SetTimeScale(kSlowMotion);
    slowMotion_ = true;
    // Both waits run in slowed game time: 0.4 s for the hero plus the default 0.6 s make 1 s,
    // about 1.5 s of real time at scale 0.666.
    co_await engine::WaitSeconds{GetDelayForFlight()};
    co_await engine::WaitSeconds{delayToFlight};
    RestoreTimeScale();
    // Fetched again because the camera controller may have been replaced or destroyed during the
    // waits.
    if ((director = CameraController::Instance())) director->SetFinishCamera();

    GameC* game = GameC::Instance();
    Launch(game ? LaunchScale(game->PlayerPartsFilled, game->PLayerMaxParts) : kMinLaunch);
    // Must stay last, as this routine is among those stopped.
    StopAllRoutines();
}

void EnemyBattleController::Launch(float k) {
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        p->SetEnabled(true);
        p->SetMappingWeight(1.0f);
        p->SetPinWeight(1.0f);
        p->SetState(engine::PuppetState::Dead);
    }
    // The animator must stop posing the body, or it would work against the ragdoll.
    if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
    OnUpdateUI.Raise(health_, Maxhealth);

    if (engine::Rigidbody* body = bodyToForce.Get()) {
        // At k 0.25 the impulse is 200 up and 450 forward; at 1 it is 800 and 1800.
        body->AddForce(engine::Vec3{0.0f, kLaunchUp * k, kLaunchForward * k},
                       engine::ForceMode::Impulse);
        if (MultiplyZoneController* zones = MultiplyZoneController::Instance())
            zones->OnEnemyGoToFly(*body);
    }
}

float EnemyBattleController::GetDelayForFlight() const {
    const PlayerData* hero = FightingHero();
    // The first row for the hero's character wins, so a duplicate further down has no effect.
    if (hero)
        for (const DelaysByCharacter& row : delaysForFlightByCharacter)
            if (row.CharacterType == hero->Character) return row.Delay;
    // Not expected in a level that lists every hero who can fight: no first wait then.
    return 0.0f;
}

// The flag limits this to a slowdown this enemy began, so OnDestroy leaves the time scale alone
// when there was no knockout or the launch has already restored it.
void EnemyBattleController::RestoreTimeScale() {
    if (!slowMotion_) return;
    slowMotion_ = false;
    runtime().time().SetTimeScale(1.0f);
}

void EnemyBattleController::OnFinPunchVFX() {
    if (engine::ParticleEffect* effect = webVFX.Get()) effect->Play(true);
}

void EnemyBattleController::OnLevelEnd(bool /*playerWin*/) {
    levelEnd_.Clear();
    fight_.Clear();
    punchDelay.Stop();
    if (engine::Animator* a = anim.Get()) a->SetTrigger("OnWin");
}

} // namespace game
