#pragma once
// The battle's three bars on the HUD: the fight progress (its fill), the enemy's health and
// the hero's. Each does nothing while the main scene has no HUD.

namespace game::battle_hud {

void UpdateFightProgressBar(float progress);
void UpdateEnemyBar(int health, int maxHealth);
void UpdayePLayerHealth(int health, int maxHealth);

} // namespace game::battle_hud
