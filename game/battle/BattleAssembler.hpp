#pragma once
// The battle's assembler: builds the battle's objects of a level scene from the level file's
// battle part (the finish volume, tagged "Finish", with its end point, the cinematic path and
// its controller, the battle controller, the enemy with its puppet, the arena, the multiplier
// zones with the floor and walls around them, the animation events' effects) and each hero's
// animation and fighter components (its animator on its rig, PlayerAnimController, the hub its
// clips call, its battle health and puppet control), and sets their fields and references. Runs
// after the run's assembler: its objects stand on the run's track, and the pointer and every hero
// take the level's one cinematic path from here.

#include "game/level/BattleSettings.hpp"

namespace engine {
class GameObject;
namespace camera {
class DollyPath;
}
} // namespace engine

namespace game {

namespace content {
class ContentCatalogue;
}
struct RunObjects;
class BattleController;
class CinematickController;
class EnemyBattleController;

struct BattleObjects {
    engine::GameObject* finish = nullptr;
    engine::GameObject* enemy = nullptr;
    // The heroes' cinematic path; the cinematic camera rides it.
    engine::camera::DollyPath* cinematickPath = nullptr;
    CinematickController* cinematick = nullptr;
    BattleController* battle = nullptr;
    EnemyBattleController* enemyController = nullptr;
};

BattleObjects AssembleBattle(engine::GameObject& level, const level::BattleSettings& battle,
                             const content::ContentCatalogue& content, const RunObjects& run);

} // namespace game
