#pragma once
// The hero's physics puppet through the run and the fight: a 0.3 s ragdoll wobble when a piece
// arrives or is knocked off (the slot's push then moves a limb that is in the world), a rigid pose
// and trails while the costume is complete, a recoil of 150 backward at each enemy hit that lands,
// a limp fall when the hero's battle health runs out; and the hero's health on the HUD's player
// bar.
//
// A wobble that ends once the costume is complete leaves the complete costume's pose alone.
// The puppet is on for the fight, so the enemy's hits visibly push the hero back.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/BodyParts.hpp"

#include <vector>

namespace engine {
class PhysicsPuppet;
class Rigidbody;
} // namespace engine

namespace game {

class PlayerBattleHealthController;

class PlayerBattleVisualController : public engine::Component {
  public:
    static constexpr float kWobble = 0.3f;
    static constexpr float kRecoil = 150.0f;

    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Rigidbody> PosToImpulsePunch;
    engine::Ref<engine::PhysicsPuppet> puppet;
    engine::Ref<PlayerBattleHealthController> _playerBattleHealthController;
    std::vector<engine::Ref<engine::GameObject>> trails;

    bool isFull() const { return isFull_; }

  private:
    void GetPart();
    void LosePart(BodyParts part);
    void Wobble();
    void Finish();
    void EnemyPunch();
    void AllFilled();
    void AllDisfilled();
    void OnLevelEnd(bool playerWin);
    void OnDeath();
    void UpdateUI(int health, int maxHealth);
    void GenerateImpulseOnPosToPunch();
    void EnableTrails();
    void DisableTrails();
    void SetTrails(bool active);
    engine::Routine OnGetPart();

    bool isFull_ = false;
    float startPinWeight = 1.0f;
    float startPinMappingWeight = 1.0f;
    engine::RoutineHandle wobble_; // a new wobble replaces one still running
    engine::Subscriptions run_; // OnGetPart, OnLosePart, OnAllFilled, OnAllDisfilled, the health's
    engine::Subscriptions level_;    // OnFinish and OnLevelEnd
    engine::Subscriptions enemyHit_; // OnEnemyPunch, from the fight's start
};

} // namespace game
