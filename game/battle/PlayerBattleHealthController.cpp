/*
 * Counts the hero's health down on enemy punches, clamps it at zero and reports each change. Start
 * fills it and binds the events; a lethal hit runs OnDead before the update is raised.
 */
#include "game/battle/PlayerBattleHealthController.hpp"

#include "game/core/GameC.hpp"

namespace game {

void PlayerBattleHealthController::Start() {
    // Maxhealth must be set before Start to count here.
    health_ = Maxhealth;
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnEnemyPunch, this, &PlayerBattleHealthController::OnEnemyPunch)
            .Add(game->OnFinish, this, &PlayerBattleHealthController::OnFinish);
}

void PlayerBattleHealthController::OnDestroy() {
    subscriptions_.Clear();
}

void PlayerBattleHealthController::OnFinish() {
    // Shows the starting value before the first hit.
    OnUpdateUI.Raise(health_, Maxhealth);
}

void PlayerBattleHealthController::OnEnemyPunch() {
    TakeDammage(1);
}

void PlayerBattleHealthController::TakeDammage(int dammage) {
    health_ -= dammage;
    if (health_ <= 0) {
        // Clamped before OnDead, so its listeners read 0 from health().
        health_ = 0;
        OnDead();
    }
    OnUpdateUI.Raise(health_, Maxhealth);
}

void PlayerBattleHealthController::OnDead() {
    OnDeath.Raise();
    if (GameC* game = GameC::Instance()) game->LevelEnd(false);
}

} // namespace game
