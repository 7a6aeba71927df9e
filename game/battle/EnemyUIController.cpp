/*
 * Subscribes to the enemy's health event and passes each value on to the HUD, if there is one.
 */
#include "game/battle/EnemyUIController.hpp"

#include "game/battle/EnemyBattleController.hpp"
#include "game/ui/MenuUI.hpp"

namespace game {

void EnemyUIController::Start() {
    EnemyBattleController* enemy = _enemyBattleController.Get();
    if (!enemy) return;
    subscriptions_.Add(enemy->OnUpdateUI, this, &EnemyUIController::UpdateUI);
    // Must follow the subscription: OnGetDependecies raises nothing while the event has no
    // listener, and the bar would stay unset until the first hit.
    enemy->OnGetDependecies();
}

void EnemyUIController::OnDestroy() {
    subscriptions_.Clear();
}

void EnemyUIController::UpdateUI(int health, int maxHealth) {
    if (MenuUI* hud = MenuUI::Instance()) hud->UpdateEnemyBar(health, maxHealth);
}

} // namespace game
