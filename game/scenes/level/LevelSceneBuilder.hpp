#pragma once
// Builds a level scene from its level file: the object tree every level component will sit
// on, each object named after the field that refers to it.

#include <filesystem>
#include <string>

#include "engine/scene/runtime.hpp"
#include "game/level/LevelDefinition.hpp"

namespace game::level {

void BuildLevelScene(engine::Scene& scene, const LevelDefinition& level, const std::string& file);

// A build-list entry that reads the file when the scene loads; a file that cannot be read or
// is invalid makes the load fail with the file's one message (the runtime logs it).
engine::SceneBuilder LevelSceneFromFile(std::filesystem::path path, std::string displayName);

} // namespace game::level
