#pragma once
// The enemy at the end of the path: five points of health unless the level sets another
// value, one lost at each of the hero's punch moments (and at the final-punch tap), a punch
// back every delayToPunch seconds that lands delayToInvokePunch seconds later as OnEnemyPunch.
// At 1 health or less the next tap is the final punch (GameC.IsFinalPunch); at 0 the knockout:
// slow motion (time scale 0.666) on the last-punch camera, then a limp ragdoll launched by an
// impulse growing with the hero's filled parts, handed to the multiplier zones.
//
// The knockout cancels the enemy's punches still in flight (a knocked-out enemy never wins),
// and an enemy destroyed during the slow motion puts the time scale back to 1.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/TracedEvent.hpp"

#include <vector>

namespace engine {
class Animator;
class ParticleEffect;
class PhysicsPuppet;
class Rigidbody;
} // namespace engine

namespace game {

class PlayerAnimationEvents;

struct DelaysByCharacter {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    float Delay = 0.0f; // seconds
};

class EnemyBattleController : public engine::Component {
  public:
    static constexpr float kSlowMotion = 0.666f;
    static constexpr float kHitImpulse = 200.0f;
    static constexpr float kHitImpulseDelay = 0.15f;
    static constexpr float kLaunchUp = 800.0f;
    static constexpr float kLaunchForward = 1800.0f;
    static constexpr float kMinLaunch = 0.25f;

    // The launch's scale for a hero with `filled` of `total` parts: clamped to 0.25 .. 1.
    static float LaunchScale(int filled, int total);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the current health (raises OnUpdateUI) to whoever listens.
    void OnGetDependecies();

    // The knocked-out body goes limp and flies, the impulse scaled by `k` (0.25 .. 1), and is
    // handed to the multiplier zones. Also works before the fight (the puppet is enabled here,
    // standing at rest), so the level validator can launch an enemy with each k.
    void Launch(float k);

    TracedEvent<int, int> OnUpdateUI{this, "OnUpdateEnemyUI"};

    int Maxhealth = 5;
    engine::Ref<engine::PhysicsPuppet> puppet;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Rigidbody> bodyToForce;
    engine::Ref<engine::GameObject> _transformToFollowFin;
    engine::Ref<engine::Rigidbody> PointToTakeImpulseByDammage;
    engine::Ref<engine::ParticleEffect> webVFX;
    float delayToFlight = 0.6f;
    float delayToPunch = 1.6f;
    float delayToInvokePunch = 0.45f;
    std::vector<DelaysByCharacter> delaysForFlightByCharacter;

    int health() const { return health_; }
    bool IsKnockedOut() const { return knockedOut_; }

  private:
    void OnLevelEnd(bool playerWin);
    void OnFinish();
    void OnPunch();
    void OnFinPunchVFX();
    void Punch();
    void TakeDammage(int dammage);
    void OnDeath();
    float GetDelayForFlight() const;
    void RestoreTimeScale();
    engine::Routine PunchDelay();
    engine::Routine TakeImpulseDammage();
    engine::Routine DelayToFly();

    int health_ = 5;
    engine::RoutineHandle punchDelay;
    bool knockedOut_ = false;
    bool slowMotion_ = false;
    engine::Subscriptions levelEnd_;
    engine::Subscriptions fight_; // OnFinish, OnPunch and OnFinalPunch
    engine::Subscriptions heroEvents_;
};

} // namespace game
