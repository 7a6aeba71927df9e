#include "build_list.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/scenes/StoreScene.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

namespace app {

std::filesystem::path AssetsFolder() {
    if (const char* dir = std::getenv("SUITUP_ASSETS_DIR"); dir && *dir) return dir;
    return SUITUP_DEFAULT_ASSETS_DIR;
}

void RegisterBuildList(engine::Runtime& runtime, const game::GameServices& services,
                       const std::filesystem::path& assetsFolder, const std::string& timeServer) {
    game::MainSceneOptions main;
    main.timeServer = timeServer;
    runtime.AddSceneToBuild(std::string(game::kMainSceneName),
                            game::MainSceneBuilder(services, main));
    const auto files = game::level::LevelFiles(assetsFolder / "levels");
    if (files.empty())
        engine::log::Warning("no level files in '{}'", (assetsFolder / "levels").string());
    for (const auto& file : files) {
        // Messages name the file as the game's folder knows it: assets/levels/01.json.
        const std::string shown =
            (std::filesystem::path("assets/levels") / file.filename()).string();
        runtime.AddSceneToBuild(fmt::format("Level_{}", file.stem().string()),
                                game::level::LevelSceneFromFile(file, shown));
    }
    runtime.AddSceneToBuild(std::string(game::kStoreSceneName),
                            [](engine::Scene& scene) { game::BuildStoreScene(scene); });
}

} // namespace app
