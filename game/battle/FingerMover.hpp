#pragma once
// The win screen's multiplier arrow: it swings between 100 and 260 degrees (180 is the middle)
// from its first frame and again after every level end. Stopping it asks for a rewarded video
// through the rewarded-video front; when the video has been watched the level's reward is
// credited, times the multiplier under the arrow (2, 3, 5, 3, 2 across the swing) unless this
// level pays no more than its base (a hero was revealed).
//
// A request is spent by its credit, and dropped by the next level end or CancelReward(): a
// video that ends after the win screen has moved on credits nothing.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"

#include <functional>

namespace game {

class FingerMover : public engine::Component {
  public:
    static constexpr float kMinAngle = 100.0f;
    static constexpr float kMaxAngle = 260.0f;
    static constexpr float kSwingTime = 0.75f;

    void Start() override;

    // Stops the arrow where it is and asks for the video; `credited` runs after the reward has
    // been credited (the win screen closes then).
    void StopArrow(std::function<void()> credited = {});
    // A video asked for and not yet watched credits nothing.
    void CancelReward();

    // The arrow's local angle, 0..360 degrees.
    float Angle() const;
    // The multiplier under the arrow now.
    int CurrentMultiplier() const;
    // The band of t = (angle - 100) / 160, bounds going to the earlier band: 2, 3, 5, 3, 2.
    // Outside 0..1 (which the clamp rules out) it logs "Unset Angle" and multiplies by 1.
    static int GetMultiplayer(float t);
    bool isSwinging() const { return move.IsActive(); }

  private:
    void OnLevelEnd(bool playerWin);
    void GetReward();
    void SetAngle(float degrees);

    engine::tween::Tween move;
    engine::Subscriptions subscriptions_;
    int request_ = 0; // the live request's number; changed when it is spent or dropped
};

} // namespace game
