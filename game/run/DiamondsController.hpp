#pragma once
// A diamond on the track. It spins and bobs until the hero touches it, then flies to the hero's
// diamond anchor, plays its effect, is counted into the level's total (GameC's
// DiamondsCurrentLevel) on arrival and goes 0.15 s later. A diamond whose anchor is gone while
// it flies is counted all the same. It flies twice as fast while the costume is complete.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/TracedEvent.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class DiamondsController : public engine::Component {
  public:
    static constexpr float kSpinSpeed = 50.0f;
    static constexpr float kBobHeight = 0.5f;
    static constexpr float kSnapDistance = 0.85f;
    // On a device measured below kSlowFps frames a second (or not yet measured).
    static constexpr float kSlowSnapDistance = 10.0f;
    static constexpr int kSlowFps = 35;
    static constexpr float kFlightFactor = 2.0f;

    void Start() override;
    void OnDestroy() override;

    // The hero touched the diamond: fly to `transformForDiamond`. Only the first touch does.
    void OnSnap(engine::GameObject& transformForDiamond);

    // Raised as the diamond is counted, with the level's new total.
    OwnedEvent<DiamondsController, int> OnDiamondCounted{this, "OnDiamondCounted"};
    engine::RoutineHandle rotator;
    engine::tween::Tween upper;
    float speed = 35.0f;
    bool isMultiplayed = false;
    engine::Ref<engine::ParticleEffect> VfxOnSnap;

  private:
    void AllFilled();
    void AllDisfilled();
    engine::Routine Flight(engine::Ref<engine::GameObject> target);
    void Count();

    bool snapped_ = false;
    engine::Subscriptions subscriptions_;
};

} // namespace game
