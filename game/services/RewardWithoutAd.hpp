#pragma once
// The win screen's way out without a video: credits the level's reward, saves at once and
// shows an interstitial. Wired to a control in the win screen; no code calls it.

#include "engine/scene/component.hpp"

namespace engine {
class AdService;
}

namespace game {

class RewardWithoutAd : public engine::Component {
  public:
    explicit RewardWithoutAd(engine::AdService& ads) : ads_(ads) {}

    void GetReward();

  private:
    engine::AdService& ads_;
};

} // namespace game
