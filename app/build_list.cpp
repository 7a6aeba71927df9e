/*
 * Fills the runtime's build list, giving each scene a name and a builder. Build indices follow the
 * order of the calls, so moving one shifts the scenes after it.
 */
#include "build_list.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/scenes/StoreScene.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include <fmt/format.h>

namespace app {

void RegisterBuildList(engine::Runtime& runtime, const game::GameServices& services,
                       const std::filesystem::path& assetsFolder, const std::string& timeServer) {
    game::MainSceneOptions main;
    main.timeServer = timeServer;
    runtime.AddSceneToBuild(std::string(game::kMainSceneName),
                            game::MainSceneBuilder(services, main));
    const auto files = game::level::LevelFiles(assetsFolder / "levels");
    // An empty folder only warns: the store then comes straight after the main scene, at index 1.
    if (files.empty())
        engine::log::Warning("no level files in '{}'", (assetsFolder / "levels").string());
    // Messages name each file by the path it is read from.
    for (const auto& file : files)
        runtime.AddSceneToBuild(fmt::format("Level_{}", file.stem().string()),
                                game::level::LevelSceneFromFile(file, file.string()));
    // Its index depends on the folder: with three level files it is 4.
    runtime.AddSceneToBuild(std::string(game::kStoreSceneName), game::StoreSceneBuilder(services));
}

} // namespace app
