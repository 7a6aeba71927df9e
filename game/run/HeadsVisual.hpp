#pragma once
// A hero's head floating above a gate: it spins and bobs, and at the level's hero switch it
// flies up out of sight (still spinning).

#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"

namespace game {

class HeadsVisual : public engine::Component {
  public:
    static constexpr float kSpinSpeed = 50.0f; // degrees per second about the vertical
    static constexpr float kBobHeight = 0.75f;
    static constexpr float kFlyHeight = 25.0f;
    static constexpr float kFlyTime = 2.0f;

    void Start() override;
    void OnDestroy() override;

    engine::tween::Tween upper; // the bob

  private:
    void OnChangeCharacter();

    engine::Subscriptions subscriptions_;
};

} // namespace game
