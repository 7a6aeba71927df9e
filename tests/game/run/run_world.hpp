#pragma once
// The main scene on fake services with one level scene built from a level file given as text,
// through the real assemblers, and the store scene after it; helpers to wait for the level (and
// the loading cover to lift), touch, drag and run for a while, and to reach the level's run
// components.

#include "engine/physics/character_mover.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/interface.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/core/GameC.hpp"
#include "game/level/LevelFile.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"
#include "game/scenes/StoreScene.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"
#include "tests/game/support/main_world.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace test {

// The headless frame the run's tests step.
inline constexpr float kRunDt = 1.0f / 60.0f;

// A straight 200-unit track, two heroes at the start, the finish at z = 150.
inline constexpr const char* kTwoHeroLevel = R"({
  "track": {"sections": [{"length": 200, "width": 16}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
  "finish": {"position": [0, 0, 150], "endPoint": [1, 0, 154],
             "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]},
  "enemy": {"position": [0, 0, 159], "rotation": [0, 180, 0]},
  "zones": [{"position": [0, 0, 172]}]
})";

struct RunWorld {
    MainWorld w{false}; // the level and the store are this world's own
    game::level::LevelDefinition definition;

    explicit RunWorld(const std::string& levelJson = kTwoHeroLevel) {
        const auto load = game::level::ParseLevel(levelJson, "test.json");
        if (!load) throw std::runtime_error(load.error);
        definition = *load.level;
        w.rt.AddSceneToBuild("Level", [this](engine::Scene& scene) {
            game::level::BuildLevelScene(scene, definition, "test.json");
        });
        w.rt.AddSceneToBuild(std::string(game::kStoreSceneName),
                             game::StoreSceneBuilder(w.fakes.services()));
        // Up to the level's first frame and the loader's announcement.
        for (int i = 0; i < 30 && !Loaded(); ++i)
            w.rt.Step();
        if (!Loaded()) throw std::runtime_error("the level did not load");
        // The loading cover takes presses until it lifts.
        if (!w.Playable()) throw std::runtime_error("the loading cover did not lift");
    }

    bool Loaded() const {
        for (const auto& r : w.trace)
            if (r["type"] == "event" && r["name"] == "OnLevelLoaded") return true;
        return false;
    }

    game::GameC& gameC() const { return *game::GameC::Instance(); }
    game::PointerController& pointer() const { return *game::PointerController::Instance(); }
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* level = w.rt.Find("Level");
        engine::GameObject* o = level ? level->Find(path) : nullptr;
        if (!o) throw std::runtime_error(fmt::format("no object 'Level/{}'", path));
        return *o;
    }
    engine::GameObject& Hero(const char* name = "Korvath") const {
        return Object(fmt::format("Heroes/Hero_{}", name));
    }
    game::MoveByPointer& Movable(const char* name = "Korvath") const {
        return *Hero(name).GetComponent<game::MoveByPointer>();
    }
    game::PlayerData& Body(const char* name = "Korvath") const {
        return *Hero(name).GetComponent<game::PlayerData>();
    }

    // Pointer notifications at fractions of the screen, each reaching the game in one frame.
    void Pointer(engine::PointerEvent::Phase phase, float x, float y) {
        auto& ui = w.rt.Module<engine::ui::Interface>();
        ui.QueuePointer({phase, 0, engine::Vec2{x, y} * ui.screenSize()});
        w.rt.Step();
    }
    void Press(float x = 0.5f, float y = 0.5f) { Pointer(engine::PointerEvent::Phase::Down, x, y); }
    void Drag(float x, float y = 0.5f) { Pointer(engine::PointerEvent::Phase::Move, x, y); }
    void Release(float x = 0.5f, float y = 0.5f) { Pointer(engine::PointerEvent::Phase::Up, x, y); }
    // The first touch of the level, lifted again: the run goes.
    void StartRun() {
        w.Tap();
        if (w.CountEvent("OnGameStart") != 1)
            throw std::runtime_error("the touch did not start the run");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            w.rt.Step();
    }
    void Seconds(double s) {
        const double end = w.rt.time().GameTime() + s - 1e-6;
        while (w.rt.time().GameTime() < end)
            w.rt.Step();
    }

    // The trace's event names of the level's components, in order.
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& r : w.trace)
            if (r["type"] == "event" && r["name"] == name) ++n;
        return n;
    }
    // Frame of the first record of that event; -1 when there is none.
    std::int64_t FrameOf(std::string_view name) const {
        for (const auto& r : w.trace)
            if (r["type"] == "event" && r["name"] == name) return r["frame"].get<std::int64_t>();
        return -1;
    }
    double TimeOf(std::string_view name) const {
        for (const auto& r : w.trace)
            if (r["type"] == "event" && r["name"] == name) return r["t"].get<double>();
        return -1.0;
    }
};

} // namespace test
