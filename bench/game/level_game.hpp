#pragma once
// The whole game on one level, for the frame benchmarks: the runtime's modules made as the
// program makes them, the main scene on real services with a scratch profile, the level scene
// from a level definition and the store scene; built up to the level's first frames, before
// the first touch. The largest shipped level is the one the frame goals are set on.

#include "bench/game/shipped_levels.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/scene/runtime.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/level/LevelFile.hpp"
#include "game/run/PointerController.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/scenes/StoreScene.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench {

struct LevelGame {
    std::filesystem::path profile;
    engine::Runtime rt;
    std::optional<engine::Preferences> prefs;

    // `level` must outlive the game: the level scene is built from it.
    LevelGame(const game::level::LevelDefinition& level, const std::string& name)
        : profile(std::filesystem::temp_directory_path() /
                  ("suitup_" + name + "_" + std::to_string(::getpid()))) {
        engine::CreateRuntimeModules(rt); // as the program does, in its order
        auto opened = engine::Preferences::Open(profile);
        if (!opened) throw std::runtime_error(opened.Error());
        prefs.emplace(std::move(opened).Value());
        const auto services = game::GameServices::From(rt.Module<engine::Services>(), *prefs);
        rt.AddSceneToBuild(std::string(game::kMainSceneName),
                           game::MainSceneBuilder(services, {.networkTime = false}));
        rt.AddSceneToBuild("Level", [&level](engine::Scene& scene) {
            game::level::BuildLevelScene(scene, level, "bench.json");
        });
        rt.AddSceneToBuild(std::string(game::kStoreSceneName), game::StoreSceneBuilder(services));
        rt.LoadSceneNow(0);
        for (int i = 0; i < 120 && !game::PointerController::Instance(); ++i)
            rt.Step();
        if (!game::PointerController::Instance()) throw std::runtime_error("no level");
        for (int i = 0; i < 5; ++i)
            rt.Step();
    }
    ~LevelGame() {
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }
    LevelGame(const LevelGame&) = delete;
    LevelGame& operator=(const LevelGame&) = delete;
};

} // namespace bench
