#pragma once
// The hero's battle health: five points unless the level sets another value, one lost at each
// enemy hit that lands. At 0 it raises OnDeath, then ends the level as a loss, in the same
// call as the hit; the bar's last update (0) follows once LevelEnd(false) has returned.

#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class PlayerBattleHealthController : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

    int Maxhealth = 5;
    int health() const { return health_; }

    TracedEvent<int, int> OnUpdateUI{this, "OnUpdatePlayerUI"};
    OwnedEvent<PlayerBattleHealthController> OnDeath{this, "OnPlayerDeath"};

  private:
    void OnFinish();
    void OnEnemyPunch();
    void TakeDammage(int dammage);
    void OnDead();

    int health_ = 5;
    engine::Subscriptions subscriptions_;
};

} // namespace game
