/*
 * Start binds the game's and the cinematic's events to small handlers, and OnDestroy drops the
 * bindings. The handlers call helpers that set parameters on the animator, or skip it when the
 * reference is empty. Flight is a lasting flag paired with particle effects, while the other moves
 * are one-shot triggers. The start of the fight also copies the hero's part counts into GameC.
 */
#include "game/battle/PlayerAnimController.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"

namespace game {

namespace {
// PunchCount runs from 0 to one less than this.
constexpr int kPunchAnimations = 3;
} // namespace

std::shared_ptr<const engine::AnimatorController> PlayerAnimController::BareController() {
    // A function-local static is built on the first call and then shared by every caller. It is
    // handed out as a pointer to const because a change for one hero would reach the others.
    static const auto bare = [] {
        auto controller = std::make_shared<engine::AnimatorController>("Hero");
        using engine::ParameterKind;
        // These names must match the strings the helpers below pass to the animator.
        for (const char* trigger : {"Run", "Flex", "Fight", "Punch", "FinalPunch"})
            controller->AddParameter(trigger, ParameterKind::Trigger);
        // A Bool rather than a Trigger, since flight lasts until RunReturn lowers it.
        controller->AddParameter("Fly", ParameterKind::Bool);
        controller->AddParameter("PunchCount", ParameterKind::Int);
        controller->AddState({.name = "Idle"});
        return std::shared_ptr<const engine::AnimatorController>(std::move(controller));
    }();
    return bare;
}

void PlayerAnimController::Start() {
    GameC* game = GameC::Instance();
    // Without a game the cinematic's events are not bound either.
    if (!game) return;
    subscriptions_.Add(game->OnPlayerInputPunch, this, &PlayerAnimController::OnInputPunch)
        .Add(game->OnFinalPunch, this, &PlayerAnimController::OnFinalPunch)
        .Add(game->OnGameStart, this, &PlayerAnimController::OnGameStart)
        .Add(game->OnFinish, this, &PlayerAnimController::StartFight)
        .Add(game->OnAllFilled, this, &PlayerAnimController::OnAllFilled)
        .Add(game->OnAllDisfilled, this, &PlayerAnimController::OnReturnRun);
    // Looked up once: a cinematic controller that has no Instance yet at this point stays unbound
    // for this hero.
    if (CinematickController* cinematic = CinematickController::Instance())
        subscriptions_
            .Add(cinematic->OnShowCinematick, this, &PlayerAnimController::OnShowCinematick)
            .Add(cinematic->OnEndCinematick, this, &PlayerAnimController::OnEndCinematick);
}

void PlayerAnimController::OnDestroy() {
    // The bindings hold this object's address, so they must go before it does.
    subscriptions_.Clear();
}

void PlayerAnimController::OnGameStart() {
    Run();
}

void PlayerAnimController::OnEndCinematick() {
    Run();
}

void PlayerAnimController::OnAllFilled() {
    Fly();
}

void PlayerAnimController::OnReturnRun() {
    RunReturn();
}

void PlayerAnimController::OnShowCinematick() {
    // A hero with a complete costume can arrive still flying. Fly is lowered before the flex is
    // triggered, so the flight flag is not left set during the cinematic.
    RunReturn();
    DisactivateVfxOnFlight();
    Flex();
}

void PlayerAnimController::StartFight() {
    // The counts are published before the fight animation is requested.
    SetCountOfParts();
    FightIdle();
}

void PlayerAnimController::OnInputPunch() {
    PunchAnim();
}

void PlayerAnimController::OnFinalPunch() {
    FinalPunch();
}

void PlayerAnimController::Run() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Run");
}

void PlayerAnimController::Fly() {
    if (engine::Animator* a = anim.Get()) a->SetBool("Fly", true);
    ActivateVfxOnFlight();
}

void PlayerAnimController::RunReturn() {
    if (engine::Animator* a = anim.Get()) a->SetBool("Fly", false);
    DisactivateVfxOnFlight();
}

void PlayerAnimController::Flex() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Flex");
}

void PlayerAnimController::FightIdle() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Fight");
}

void PlayerAnimController::PunchAnim() {
    if (engine::Animator* a = anim.Get()) {
        // The number goes in before the trigger, so a transition fired by "Punch" sees the number
        // of this punch and not of the previous one.
        a->SetInteger("PunchCount", PunchCount_);
        a->SetTrigger("Punch");
    }
    // Advances even without an animator. After punch 2, 2 + 1 is not below 3, so the next is 0.
    // The count is not reset when a fight starts.
    PunchCount_ = PunchCount_ + 1 < kPunchAnimations ? PunchCount_ + 1 : 0;
}

void PlayerAnimController::FinalPunch() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("FinalPunch");
}

// Without hero data, both the local count and the game's values keep what they had. With data but
// no game, only the local count is updated.
void PlayerAnimController::SetCountOfParts() {
    const PlayerData* data = CurrentData.Get();
    GameC* game = GameC::Instance();
    if (!data) return;
    countOfParts_ = data->GetCountOfParts();
    if (!game) return;
    game->PlayerPartsFilled = countOfParts_;
    game->PLayerMaxParts = data->GetMaxPartsCount();
}

void PlayerAnimController::ActivateVfxOnFlight() {
    // Empty entries in the list are skipped, here and when stopping.
    for (const auto& effect : VfxsOnFlight)
        if (engine::ParticleEffect* e = effect.Get()) e->Play(true);
}

void PlayerAnimController::DisactivateVfxOnFlight() {
    for (const auto& effect : VfxsOnFlight)
        if (engine::ParticleEffect* e = effect.Get()) e->Stop(true);
}

} // namespace game
