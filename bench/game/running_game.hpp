#pragma once
// The run phase of a level under way, for the frame benchmarks: the level loaded (optionally
// with copies of its pieces and obstacles), the run started by a press that is held, and one
// costume piece kept in flight to the hero.

#include "bench/game/level_game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/interface.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

// The largest shipped level, with contentFactor - 1 more copies of its pieces and obstacles
// side by side across the track, each one a little further on.
inline game::level::LevelDefinition LoadLevel(int contentFactor) {
    const std::filesystem::path file = LargestLevel();
    auto load = game::level::ReadLevelFile(file, file.filename().string());
    if (!load) throw std::runtime_error(load.error);
    game::level::LevelDefinition level = *load.level;
    const auto pieces = level.run.pieces;
    const auto obstacles = level.run.obstacles;
    for (int copy = 1; copy < contentFactor; ++copy) {
        const engine::Vec3 shift{static_cast<float>(copy % 5) * 1.2f - 2.4f, 0.0f,
                                 0.3f * static_cast<float>(copy)};
        for (auto p : pieces) {
            p.position += shift;
            level.run.pieces.push_back(p);
        }
        for (auto o : obstacles) {
            o.position += shift;
            level.run.obstacles.push_back(o);
        }
    }
    return level;
}

// The game with the level loaded and the run started by a press that is held.
struct RunningGame : LevelGame {
    std::vector<game::Snapable*> pieces; // by distance down the track
    std::size_t next = 0;
    game::Snapable* flying = nullptr;
    float finishZ = 0.0f;

    explicit RunningGame(const game::level::LevelDefinition& level)
        : LevelGame(level, "run_frame_bench") {
        auto& ui = rt.Module<engine::ui::Interface>();
        ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, ui.screenSize() * 0.5f});
        for (int i = 0; i < 30; ++i)
            rt.Step();
        pieces = rt.FindObjectsOfType<game::Snapable>();
        std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) {
            return a->transform().position().z < b->transform().position().z;
        });
        finishZ = level.battle.finish.position.z;
    }

    const engine::GameObject& Hero() const {
        return *game::PointerController::Instance()->Mover.Get();
    }

    // Sends the next piece lying well ahead to the hero once the last one has landed; false when
    // the run is near its end or has no piece left to send.
    bool KeepOneInFlight() {
        const float z = Hero().transform().position().z;
        if (z > finishZ - 15.0f) return false;
        if (flying && flying->state() == game::Snapable::State::Flying) return true;
        while (next < pieces.size() &&
               (!pieces[next]->IsLying() || pieces[next]->transform().position().z < z + 20.0f))
            ++next;
        if (next >= pieces.size()) return false;
        flying = pieces[next++];
        flying->OnSnap(Hero().GetComponent<game::PlayerData>()->GetRandomUnfillPart());
        return true;
    }
};

// Before a frame: a new game, timing paused, once the run is near its end or out of pieces.
inline void KeepRunning(benchmark::State& state, std::unique_ptr<RunningGame>& game,
                        const game::level::LevelDefinition& level) {
    if (game->KeepOneInFlight()) return;
    state.PauseTiming();
    game.reset(); // first: the next game opens the same scratch profile
    game = std::make_unique<RunningGame>(level);
    game->KeepOneInFlight();
    state.ResumeTiming();
}

} // namespace bench
