#pragma once
// A runtime with the main scene built on fake services, an empty level scene and an empty store
// scene after it (so every level load completes), a trace listener keeping every record, and
// taps through the interface's pointer router.

#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"
#include "game/scenes/MainScene.hpp"
#include "tests/game/support/fake_services.hpp"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace test {

struct MainWorld {
    FakeServices fakes;
    engine::Runtime rt;
    std::vector<engine::Trace::Record> trace;

    // Without the empty level and store, for worlds that add scenes of their own; with a saved
    // record ("Data") already in the profile when one is given.
    explicit MainWorld(bool emptyLevelAndStore = true, const std::string& savedData = {}) {
        if (!savedData.empty()) fakes.profile.prefs().SetString("Data", savedData);
        rt.Module<engine::Trace>().SetListener(
            [this](const engine::Trace::Record& r) { trace.push_back(r); });
        rt.AddSceneToBuild(std::string(game::kMainSceneName),
                           game::MainSceneBuilder(fakes.services(), {.networkTime = false}));
        if (emptyLevelAndStore) AddEmptyLevelAndStore(rt);
        rt.LoadSceneNow(0);
    }

    // One level scene holding only its root, and the store scene, after the main scene.
    static void AddEmptyLevelAndStore(engine::Runtime& runtime) {
        runtime.AddSceneToBuild("Level_01", [](engine::Scene& s) { s.CreateObject("Level"); });
        runtime.AddSceneToBuild("Store", [](engine::Scene& s) { s.CreateObject("Store"); });
    }

    // Runs until a press in the middle of the screen reaches the touch input: the level is in
    // and the loading cover lets presses through. False if that does not happen in 3 s.
    bool Playable() {
        auto& ui = rt.Module<engine::ui::Interface>();
        for (int i = 0; i < 180; ++i) {
            const engine::GameObject* hit = ui.Raycast(ui.screenSize() * 0.5f);
            if (hit && hit->name() == "InputSystem") return true;
            rt.Step();
        }
        return false;
    }

    // A press and a release at a fraction of the screen, each in its own frame.
    void Tap(float x = 0.5f, float y = 0.5f) {
        auto& ui = rt.Module<engine::ui::Interface>();
        const engine::Vec2 at{x * ui.screenSize().x, y * ui.screenSize().y};
        ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, at});
        rt.Step();
        ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, at});
        rt.Step();
    }

    // The trace's records of GameC's events and shared fields, as "Name" or "Name:arg" (other
    // components of the main scene trace events of their own).
    std::vector<std::string> Events() const {
        static const std::set<std::string> kGameEvents{
            "OnGameStart",        "OnRestart",     "OnLoadStore",       "OnInitComplite",
            "OnLevelStart",       "OnLevelEnd",    "OnChooseCharacter", "OnFinish",
            "OnPlayerInputPunch", "OnEnemyPunch",  "OnFinalPunch",      "OnPunch",
            "OnAllFilled",        "OnAllDisfilled"};
        std::vector<std::string> out;
        for (const auto& r : trace) {
            if (r["type"] != "event" || !kGameEvents.contains(r["name"].get<std::string>()))
                continue;
            std::string e = r["name"].get<std::string>();
            for (const auto& a : r["args"])
                e += ":" + a.dump();
            out.push_back(std::move(e));
        }
        return out;
    }
    int CountEvent(std::string_view name) const {
        int n = 0;
        for (const auto& e : Events())
            if (e == name || e.rfind(std::string(name) + ":", 0) == 0) ++n;
        return n;
    }
};

} // namespace test
