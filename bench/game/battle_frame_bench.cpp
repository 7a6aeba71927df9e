// One frame of the battle on the largest shipped level with the knocked-out enemy's puppet in
// flight (limp, launched by a complete hero's impulse, crossing the zones' volumes), on the
// whole game (main scene, level scene from its file, no rendering), beside the run-phase frame
// of run_frame_bench.cpp measured in the same run. Goal: under 0.2 ms of CPU a frame.
// Measured on a 15-core machine under load: 147 us a battle frame, beside 86 us a run-phase
// frame of the same level in the same run. Under heavier load (load average about 40), the
// RelWithDebInfo build: 197 us of CPU a battle frame, against 288 us measured in turn before
// world placements were kept between reads.
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/game/bench_game
//      --benchmark_filter=Frame

#include "bench/game/flying_enemy.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_BattleFrame_EnemyFlying(benchmark::State& state) {
    const std::filesystem::path file = bench::LargestLevel();
    auto load = game::level::ReadLevelFile(file, file.filename().string());
    if (!load) throw std::runtime_error(load.error);
    const game::level::LevelDefinition level = *load.level;
    auto game = std::make_unique<bench::FlyingEnemy>(level);
    for (auto _ : state) {
        bench::KeepFlying(state, game, level);
        game->rt.Step();
    }
    state.SetLabel(file.filename().string());
}
// A fixed count of frames (two flights and a bit): building the game for the next flight takes
// seconds, which the timing leaves out but the run would not.
BENCHMARK(BM_BattleFrame_EnemyFlying)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
