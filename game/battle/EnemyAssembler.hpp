#pragma once
// Builds the level's enemy: "Enemy" on the track with its body from the content, the "Enemy"
// animator, a physics puppet whose bodies are tagged "Enemy" (the zones see only those), its
// EnemyBattleController (health and rhythm from the level file, the hips launched, the spine
// pushed back by each hit, the final-punch crackle on its chest) and EnemyUIController.

#include "game/level/BattleSettings.hpp"

namespace engine {
class GameObject;
}

namespace game {

namespace content {
class ContentCatalogue;
}
class EnemyBattleController;
class TrackSections;

struct EnemyObjects {
    engine::GameObject* object = nullptr;
    EnemyBattleController* controller = nullptr;
};

// The enemy puppet's mass: launched with k from 0.25 to 1, it comes to rest in the first zone
// of a shipped level's row at the least and against the far wall at the most.
inline constexpr float kEnemyMass = 60.0f;

EnemyObjects AssembleEnemy(const TrackSections& track, const level::Enemy& enemy,
                           const content::ContentCatalogue& content);

} // namespace game
