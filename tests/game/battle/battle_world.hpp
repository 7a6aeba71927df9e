#pragma once
// A short level played up to its battle through the real assemblers: the finish 20 units down
// the track, the enemy 9 beyond it and the seven zones of the shipped levels after it; helpers
// to reach the fight, tap, and reach the battle's components.

#include "engine/physics/rigidbody.hpp"
#include "game/battle/BattleController.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/battle/MultiplyZoneController.hpp"
#include "game/battle/PlayerBattleHealthController.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "tests/game/run/run_world.hpp"

namespace test {

inline constexpr const char* kBattleLevel = R"({
  "track": {"sections": [{"length": 140, "width": 26}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
  "finish": {"position": [0, 0, 20], "endPoint": [0, 0, 24],
             "dolly": [[6, 2.5, 18], [7, 3.5, 24], [3, 4, 30], [-4, 3.5, 29], [-6, 2.5, 24]]},
  "enemy": {"position": [0, 0, 29], "rotation": [0, 180, 0]},
  "zones": [{"multiplier": 2, "position": [0, 0, 42], "size": [24, 8, 9]},
            {"multiplier": 3, "position": [0, 0, 51], "size": [24, 8, 9]},
            {"multiplier": 4, "position": [0, 0, 60], "size": [24, 8, 9]},
            {"multiplier": 5, "position": [0, 0, 69], "size": [24, 8, 9]},
            {"multiplier": 6, "position": [0, 0, 78], "size": [24, 8, 9]},
            {"multiplier": 8, "position": [0, 0, 87], "size": [24, 8, 9]},
            {"multiplier": 10, "position": [0, 0, 96], "size": [24, 8, 9]}]
})";

struct BattleWorld : RunWorld {
    explicit BattleWorld(const std::string& level = kBattleLevel) : RunWorld(level) {}

    // From the first touch to OnFinish.
    void ToFight() {
        StartRun();
        for (int i = 0; i < 1200 && Count("OnFinish") == 0; ++i)
            w.rt.Step();
        if (Count("OnFinish") != 1) throw std::runtime_error("the battle did not start");
    }
    // The run started and the battle begun at once, without the walk to the finish.
    void FightNow() {
        StartRun();
        gameC().OnFinish.Raise();
    }
    // The first `n` slots of the hero's costume filled.
    void Fill(int n, const char* hero = "Korvath") {
        for (int i = 0; i < n; ++i)
            Body(hero).PlayerBodyDatas[static_cast<std::size_t>(i)].PartVisualController->IsFilled =
                true;
    }
    // A press and a release, one frame each.
    void Tap() { w.Tap(); }
    // Raised so far.
    int Raised(std::string_view name) const { return Count(name); }

    game::BattleController& Battle() const { return *game::BattleController::Instance(); }
    game::EnemyBattleController& Enemy() const {
        return *Object("Track").Find("Section0/Enemy")->GetComponent<game::EnemyBattleController>();
    }
    game::PlayerBattleHealthController& HeroHealth(const char* name = "Korvath") const {
        return *Hero(name).GetComponent<game::PlayerBattleHealthController>();
    }
    game::MultiplyZoneController& Zones() const {
        return *game::MultiplyZoneController::Instance();
    }
    // The arguments of every record of that event, in order, as "a,b".
    std::vector<std::string> Args(std::string_view name) const {
        std::vector<std::string> out;
        for (const auto& r : w.trace)
            if (r["type"] == "event" && r["name"] == name) {
                std::string s;
                for (const auto& a : r["args"])
                    s += (s.empty() ? "" : ",") + a.dump();
                out.push_back(s);
            }
        return out;
    }
};

} // namespace test
