#pragma once
// A runtime with the main scene built on fake services, a trace listener keeping every record,
// and taps through the interface's pointer router.

#include "engine/platform/trace/trace.hpp"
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

    MainWorld() {
        rt.Module<engine::Trace>().SetListener(
            [this](const engine::Trace::Record& r) { trace.push_back(r); });
        rt.AddSceneToBuild(std::string(game::kMainSceneName),
                           game::MainSceneBuilder(fakes.services(), {.networkTime = false}));
        rt.LoadSceneNow(0);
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
