#pragma once
// The camera subsystem's assemblers. In the main scene: "Main Camera" (the rendering camera
// with its brain, tagged "MainCamera") and "CameraController", the director, with its store,
// run and cinematic virtual cameras. In each level scene: "BattleCameras", the level's fight,
// last-punch and finish cameras from the level file's cameras part, handed to the director by
// its LevelCameraController on the level's first frame.

#include "game/level/CameraSettings.hpp"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

struct BattleObjects;

void AssembleCameraDirector(engine::Scene& main);

void AssembleLevelCameras(engine::GameObject& level, const level::CameraSettings& cameras,
                          const BattleObjects& battle);

} // namespace game
