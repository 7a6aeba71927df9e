#pragma once
// A level scene, from its level file: the root "Level" (LevelInfo names the file), then each
// subsystem's assembler with its part of the file, in this order: run (the track and what
// stands on it), battle (finish, enemy, zones; on the run's track), cameras (the battle
// cameras; at the battle's enemy), meta, interface. Each object is named after the field that
// refers to it.

#include "engine/scene/runtime.hpp"
#include "game/content/GameContent.hpp"
#include "game/level/LevelDefinition.hpp"

#include <filesystem>
#include <string>

namespace game::level {

void BuildLevelScene(engine::Scene& scene, const LevelDefinition& level, const std::string& file,
                     const content::ContentCatalogue& content = content::GameContent());

// A build-list entry that reads the file when the scene loads; a file that cannot be read or
// is invalid makes the load fail with the file's one message (the runtime logs it).
engine::SceneBuilder LevelSceneFromFile(std::filesystem::path path, std::string displayName);

} // namespace game::level
