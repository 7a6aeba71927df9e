#pragma once
// The battle's assembler: builds the battle's objects of a level scene from the level file's
// battle part (the finish with its end point and cinematic path, the enemy, the multiplier
// zones) and sets their components' fields and references. Runs after the run's assembler: its
// objects stand on the run's track.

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

struct BattleObjects {
    engine::GameObject* finish = nullptr;
    engine::GameObject* enemy = nullptr;
    // The heroes' cinematic path; the cinematic camera rides it.
    engine::camera::DollyPath* cinematickPath = nullptr;
};

BattleObjects AssembleBattle(engine::GameObject& level, const level::BattleSettings& battle,
                             const content::ContentCatalogue& content, const RunObjects& run);

} // namespace game
