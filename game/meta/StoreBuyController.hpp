#pragma once
// The store's buy actions, on the hero shown: buying the diamond skin with coins, watching a
// rewarded video towards the video skin (the hero's count of watched videos grows by one per
// reward; reaching its target earns the skin), and putting an owned skin on.
//
// A purchase is decided on the saved record, not on what the screen shows: the diamond skin is
// bought only when the hero does not own it yet and the balance covers its price; a skin is put
// on only when it is owned.

#include "engine/scene/component.hpp"

namespace engine {
class AdService;
}

namespace game {

class StoreBuyController : public engine::Component {
  public:
    explicit StoreBuyController(engine::AdService& ads);

    void BuyByDiamands();
    void BuyByAD();
    void UseFree();
    void UseDiamonds();
    void UseAD();

  private:
    // One rewarded video watched for the hero shown when the reward arrives.
    void GetReward();

    engine::AdService& ads_;
};

} // namespace game
