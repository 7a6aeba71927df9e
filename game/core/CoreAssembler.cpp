#include "game/core/CoreAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/LevelsController.hpp"
#include "game/core/SceneLevelsProvider.hpp"

namespace game {

void AddLevelLoader(engine::Scene& scene) {
    engine::GameObject& loader = scene.CreateObject("LevelsController");
    // The loaded level is the active scene, so what its components create at run time goes
    // with it when it is unloaded.
    loader.AddComponent<SceneLevelsProvider>(/*activateNewScene=*/true);
    loader.AddComponent<LevelsController>();
}

} // namespace game
