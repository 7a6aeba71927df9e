#include "game/battle/BattleHud.hpp"

namespace game::battle_hud {

// The HUD (MenuUI) draws these bars; until it is in the main scene they show nowhere.
void UpdateFightProgressBar(float /*progress*/) {}
void UpdateEnemyBar(int /*health*/, int /*maxHealth*/) {}
void UpdayePLayerHealth(int /*health*/, int /*maxHealth*/) {}

} // namespace game::battle_hud
