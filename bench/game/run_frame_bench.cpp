// One frame of the run phase on the largest shipped level, measured after the first touch:
// the hero running behind the pointer, every piece spinning and bobbing, one piece in flight
// to its slot at all times, on the whole game (main scene with its game controller, touch input,
// camera director and services; the level scene from its file; no rendering). Beside it, one
// frame of a runtime holding an empty scene, and the same level with ten times its pieces and
// obstacles. Goal: under 0.2 ms of CPU a frame, and ten times the content at most ten times
// the cost of the run-phase frame. Both runtimes make their modules as the program does.
// Measured on a 15-core machine under load: 91 us, 206 us with ten times the content (2.3 times
// the cost), 0.44 us for the empty scene. Under heavier load (load average about 40), the
// RelWithDebInfo build: 119 us of CPU (133 us wall) a run-phase frame, against 157 us (267 us)
// measured in turn before world placements were kept between reads.
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/game/bench_game
//      --benchmark_filter=Frame

#include "bench/game/running_game.hpp"
#include "bench/support/loop_clock.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void RunFrames(benchmark::State& state, int contentFactor) {
    const game::level::LevelDefinition level = bench::LoadLevel(contentFactor);
    auto game = std::make_unique<bench::RunningGame>(level);
    std::size_t pieces = game->pieces.size();
    for (auto _ : state) {
        bench::KeepRunning(state, game, level);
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
    const game::level::LevelDefinition level = bench::LoadLevel(1);
    bench::RunningGame running(level);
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
