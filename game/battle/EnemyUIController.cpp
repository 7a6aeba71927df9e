#include "game/battle/EnemyUIController.hpp"

#include "game/battle/BattleHud.hpp"
#include "game/battle/EnemyBattleController.hpp"

namespace game {

void EnemyUIController::Start() {
    EnemyBattleController* enemy = _enemyBattleController.Get();
    if (!enemy) return;
    subscriptions_.Add(enemy->OnUpdateUI, this, &EnemyUIController::UpdateUI);
    enemy->OnGetDependecies();
}

void EnemyUIController::OnDestroy() {
    subscriptions_.Clear();
}

void EnemyUIController::UpdateUI(int health, int maxHealth) {
    battle_hud::UpdateEnemyBar(health, maxHealth);
}

} // namespace game
