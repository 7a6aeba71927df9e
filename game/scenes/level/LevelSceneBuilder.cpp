/*
 * Turns a level definition into a scene: one root object, then the subsystem assemblers. Battle
 * takes the run's objects and the cameras take the battle's, so those three calls cannot change
 * places. The file variant postpones reading until the builder runs.
 */
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/battle/BattleAssembler.hpp"
#include "game/camera/CameraAssembler.hpp"
#include "game/level/LevelFile.hpp"
#include "game/meta/MetaAssembler.hpp"
#include "game/run/RunAssembler.hpp"
#include "game/scenes/level/LevelInfo.hpp"
#include "game/ui/InterfaceAssembler.hpp"

#include <stdexcept>

namespace game::level {

void BuildLevelScene(engine::Scene& scene, const LevelDefinition& L, const std::string& file,
                     const content::ContentCatalogue& content) {
    engine::GameObject& root = scene.CreateObject("Level");
    root.AddComponent<LevelInfo>(file, L.name);
    const RunObjects run = AssembleRun(root, L.run, content);
    const BattleObjects battle = AssembleBattle(root, L.battle, content, run);
    AssembleLevelCameras(root, L.cameras, battle);
    AssembleLevelMeta(root, L.meta);
    AssembleLevelInterface(root, L.ui);
}

engine::SceneBuilder LevelSceneFromFile(std::filesystem::path path, std::string displayName) {
    return [path = std::move(path), name = std::move(displayName)](engine::Scene& scene) {
        const LevelLoad load = ReadLevelFile(path, name);
        // Thrown before any object is created, so a failed read adds nothing to the scene.
        if (!load) throw std::runtime_error(load.error);
        // LevelInfo's file is this display name, not the path; its name comes from the definition.
        BuildLevelScene(scene, *load.level, name);
    };
}

} // namespace game::level
