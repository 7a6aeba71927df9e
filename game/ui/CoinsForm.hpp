#pragma once
// The coin counter: shows the saved coin balance and follows every change of it at once. Its
// scene object is the coin counter's place (tagged "CoinUI").

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {
class Text;
}

namespace game {

class CoinsForm : public engine::Component {
  public:
    static constexpr const char* kTag = "CoinUI";

    // Subscribes Init to the game controller's OnInitComplite.
    void Start() override;

    void SetConsCount(int count);

    engine::Ref<engine::ui::Text> coinsCount;

  private:
    // Follows the saved Coins from now on and shows the balance.
    void Init();
    // Not called in the game (kept for the kit): shows the balance.
    void Show();

    engine::Subscriptions subscriptions_;
};

} // namespace game
