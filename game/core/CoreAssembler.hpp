#pragma once
// The main scene's level loader: "LevelsController" with its provider, which loads each level
// scene (and the store scene) on top of the main scene.

namespace engine {
class Scene;
}

namespace game {

void AddLevelLoader(engine::Scene& scene);

} // namespace game
