#pragma once
// Turns the game's events into a hero's animator parameters: "Run" at the first touch and when
// the finish cinematic ends, "Fly" while every body part is filled, "Flex" for the cinematic,
// "Fight" when the battle starts, and per tap "Punch" (with "PunchCount" 0, 1, 2, 0, ...) or
// "FinalPunch". It also plays the flight effects while the hero flies, and hands the battle the
// number of parts the hero had when it started.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
class ParticleEffect;
} // namespace engine

namespace game {

class PlayerData;

class PlayerAnimController : public engine::Component {
  public:
    // A controller with the seven parameters and one state holding the rest pose, for a hero
    // whose content has no animator controller of its own.
    static std::shared_ptr<const engine::AnimatorController> BareController();

    void Start() override;
    void OnDestroy() override;

    engine::Ref<PlayerData> CurrentData;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::ParticleEffect>> VfxsOnFlight;

    int countOfParts() const { return countOfParts_; }
    int PunchCount() const { return PunchCount_; }

  private:
    void OnGameStart();
    void OnAllFilled();
    void OnReturnRun();
    void OnShowCinematick();
    void OnEndCinematick();
    void StartFight();
    void OnInputPunch();
    void OnFinalPunch();

    void Run();
    void Fly();
    void RunReturn();
    void Flex();
    void FightIdle();
    void PunchAnim();
    void FinalPunch();
    void SetCountOfParts();
    void ActivateVfxOnFlight();
    void DisactivateVfxOnFlight();

    int countOfParts_ = 0;
    int PunchCount_ = 0;
    engine::Subscriptions subscriptions_;
};

} // namespace game
