// One frame of the run phase on the largest shipped level, measured after the first touch:
// the hero running behind the pointer, every piece spinning and bobbing, one piece in flight
// to its slot at all times, on the whole game (main scene with its game controller, touch input,
// camera director and services; the level scene from its file; no rendering). Beside it, one
// frame of a runtime holding an empty scene, and the same level with ten times its pieces and
// obstacles. Goal: under 0.2 ms of CPU a frame, and ten times the content at most ten times
// the cost of the run-phase frame. Both runtimes make their modules as the program does.
// Measured on a 15-core machine under load: 91 us, 206 us with ten times the content (2.3 times
// the cost), 0.44 us for the empty scene.
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/game/bench_game
//      --benchmark_filter=Frame

#include "bench/game/level_game.hpp"
#include "bench/support/loop_clock.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/interface.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/level/LevelFile.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

game::level::LevelDefinition LoadLevel(int contentFactor) {
    const fs::path file = bench::LargestLevel();
    auto load = game::level::ReadLevelFile(file, file.filename().string());
    if (!load) throw std::runtime_error(load.error);
    game::level::LevelDefinition level = *load.level;
    // More of the same: copies side by side across the track, each one a little further on.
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
struct RunningGame : bench::LevelGame {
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

void RunFrames(benchmark::State& state, int contentFactor) {
    const game::level::LevelDefinition level = LoadLevel(contentFactor);
    auto game = std::make_unique<RunningGame>(level);
    std::size_t pieces = game->pieces.size();
    for (auto _ : state) {
        if (!game->KeepOneInFlight()) {
            state.PauseTiming();
            game.reset();
            game = std::make_unique<RunningGame>(level);
            game->KeepOneInFlight();
            state.ResumeTiming();
        }
        game->rt.Step();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["obstacles"] = static_cast<double>(level.run.obstacles.size());
    state.SetLabel(bench::LargestLevel().filename().string());
}

void BM_RunFrame_LargestLevel(benchmark::State& state) {
    RunFrames(state, 1);
}
BENCHMARK(BM_RunFrame_LargestLevel)->Unit(benchmark::kMicrosecond);

void BM_RunFrame_TenTimesThePiecesAndObstacles(benchmark::State& state) {
    RunFrames(state, 10);
}
BENCHMARK(BM_RunFrame_TenTimesThePiecesAndObstacles)->Unit(benchmark::kMicrosecond);

void BM_RunFrame_BaselineEmptyScene(benchmark::State& state) {
    engine::Runtime rt;
    engine::CreateRuntimeModules(rt);
    rt.AddSceneToBuild("empty", [](engine::Scene& scene) { scene.CreateObject("Empty"); });
    rt.LoadSceneNow(0);
    for (auto _ : state)
        rt.Step();
}
BENCHMARK(BM_RunFrame_BaselineEmptyScene)->Unit(benchmark::kMicrosecond);

// One physics step of the largest shipped level as the game builds it (its colliders, trigger
// volumes and bodies, the hero's mover running down the track), beside the engine's 400-volume
// stress world (bench_engine_physics, BM_LevelWorldStep).
void BM_PhysicsStep_LargestLevel(benchmark::State& state) {
    const game::level::LevelDefinition level = LoadLevel(1);
    RunningGame running(level);
    auto& physics = running.rt.Module<engine::PhysicsWorld>();
    auto* mover =
        game::PointerController::Instance()->Mover.Get()->GetComponent<engine::CharacterMover>();
    if (!mover) {
        state.SkipWithError("the hero has no mover");
        return;
    }
    const engine::Vec3 start = mover->transform().position();
    constexpr float kStep = 0.02f;
    const bench::LoopClock clock;
    for (auto _ : state) {
        if (mover->transform().position().z > running.finishZ - 5.0f)
            mover->transform().SetPosition(start);
        mover->Move({0.0f, -0.05f, 10.0f * kStep});
        physics.Simulate(kStep);
    }
    clock.Report(state, "us_per_step", bench::kMicroseconds,
                 static_cast<double>(state.iterations()));
    state.counters["colliders"] = physics.colliderCount();
    state.counters["volumes"] = physics.triggerCount();
    state.counters["bodies"] = physics.bodyCount();
    state.SetLabel(bench::LargestLevel().filename().string());
}
BENCHMARK(BM_PhysicsStep_LargestLevel);

} // namespace
