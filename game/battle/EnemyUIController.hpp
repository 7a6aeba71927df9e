#pragma once
// Hands the enemy's health to the HUD's enemy bar, from the level's first frame (a full bar)
// to the knockout's launch (an empty one).

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

namespace game {

class EnemyBattleController;

class EnemyUIController : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<EnemyBattleController> _enemyBattleController;

  private:
    void UpdateUI(int health, int maxHealth);

    engine::Subscriptions subscriptions_;
};

} // namespace game
