#pragma once
// The fight's taps: from OnFinish until the level ends, each tap fills the fight bar (by 0.2
// with no part of the costume, up to 0.35 with every part) and, outside the punch cooldown,
// throws a punch: OnPlayerInputPunch, or OnFinalPunch once the enemy is down to its last
// point. The bar drains by 1 a second, by 2.5 while above 0.8, and keeps draining after the
// level's end. One per level scene; the latest one created is the Instance.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"

namespace game {

class PlayerData;

class BattleController : public engine::Component {
  public:
    static constexpr float kMinIncreese = 0.2f;
    static constexpr float kMaxIncreese = 0.35f;
    static constexpr float kFastDrainAbove = 0.8f;
    static constexpr float kFastDrainRaise = 1.5f;

    static BattleController* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The hero who fights: the level's starting hero, then whichever a gate switches to.
    void GetPlayerData(PlayerData* playerData) { CurrentPlayerData = playerData; }

    float delayForPunch = 0.25f; // the punch cooldown, seconds
    engine::Ref<PlayerData> CurrentPlayerData;

    float numOfTouches() const { return numOfTouches_; }
    float increeseValue() const { return increeseValue_; }
    float multiplayer() const { return multiplayer_; }
    bool CanAttack() const { return CanAttack_; }

    // Nothing calls these two; they raise and lower the drain without testing the bar.
    void IncreeseMultiplauer();
    void DicreeseMultiplauer();

  private:
    void StartBattle();
    void InstanceOnOnLevelEnd(bool playerWin);
    void OnTouch();
    void CalculateIncreese();
    void OnPunch();
    void UpdateText();
    engine::Routine BattleSliderChecker();
    engine::Routine BattlePunchCheck();

    static inline InstanceSlot<BattleController, InstancePolicy::Replace> instance_;

    float numOfTouches_ = 0.0f;
    float increeseValue_ = 0.0f;
    bool CanAttack_ = true;
    float multiplayer_ = 1.0f;
    bool isMultiplayed = false;
    engine::Subscriptions game_;
    engine::Subscriptions touch_;
};

} // namespace game
