#pragma once
// The battle's assembler: builds the battle's objects of a level scene from the level file's
// battle part (the finish volume, tagged "Finish", with its end point, the cinematic path and
// its controller, the enemy, the multiplier zones' volumes) and the heroes' animation (each
// hero's animator on its rig and its PlayerAnimController), and sets their components' fields
// and references. Runs after the run's assembler: its objects stand on the run's track, and
// the pointer and every hero take the level's one cinematic path from here.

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
class CinematickController;

struct BattleObjects {
    engine::GameObject* finish = nullptr;
    engine::GameObject* enemy = nullptr;
    // The heroes' cinematic path; the cinematic camera rides it.
    engine::camera::DollyPath* cinematickPath = nullptr;
    CinematickController* cinematick = nullptr;
};

BattleObjects AssembleBattle(engine::GameObject& level, const level::BattleSettings& battle,
                             const content::ContentCatalogue& content, const RunObjects& run);

} // namespace game
