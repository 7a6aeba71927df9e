// One frame of the battle on the largest shipped level with the knocked-out enemy's puppet in
// flight (limp, launched by a complete hero's impulse, crossing the zones' volumes), on the
// whole game (main scene, level scene from its file, no rendering), beside the run-phase frame
// of run_frame_bench.cpp measured in the same run. Goal: under 0.2 ms of CPU a frame.
// Measured on a 15-core machine under load: 147 us a battle frame, beside 86 us a run-phase
// frame of the same level in the same run.
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/game/bench_game
//      --benchmark_filter=Frame

#include "bench/game/level_game.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/interface.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/core/GameC.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The battle begun, the enemy knocked out by a complete hero and just launched.
struct FlyingEnemy : bench::LevelGame {
    game::EnemyBattleController* enemy = nullptr;
    double launched = 0.0;

    explicit FlyingEnemy(const game::level::LevelDefinition& level)
        : LevelGame(level, "battle_frame_bench") {
        Launch();
    }

    // From the level's first frames: the first touch, the battle, the knockout, the launch.
    void Launch() {
        // Past the loading cover.
        for (int i = 0; i < 35; ++i)
            rt.Step();
        auto& ui = rt.Module<engine::ui::Interface>();
        ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, ui.screenSize() * 0.5f});
        rt.Step();
        ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, ui.screenSize() * 0.5f});
        rt.Step();
        game::GameC& gameC = *game::GameC::Instance();
        gameC.OnFinish.Raise();
        gameC.PlayerPartsFilled = 14;
        gameC.PLayerMaxParts = 14;
        enemy = rt.FindObjectOfType<game::EnemyBattleController>();
        if (!enemy) throw std::runtime_error("no enemy");
        for (int i = 0; i < 5; ++i)
            gameC.OnPunch.Raise();
        // Up to the launch, which turns the enemy's animator off.
        for (int i = 0; i < 600 && enemy->anim->enabled(); ++i)
            rt.Step();
        launched = rt.time().GameTime();
    }

    // In the air, tumbling or rolling: not yet at rest among the zones.
    bool Flying() const {
        const engine::Rigidbody* hips = enemy->bodyToForce.Get();
        return hips && rt.time().GameTime() - launched < 6.0 &&
               glm::length(hips->velocity()) > 0.5f;
    }
};

void BM_BattleFrame_EnemyFlying(benchmark::State& state) {
    const std::filesystem::path file = bench::LargestLevel();
    auto load = game::level::ReadLevelFile(file, file.filename().string());
    if (!load) throw std::runtime_error(load.error);
    const game::level::LevelDefinition level = *load.level;
    auto game = std::make_unique<FlyingEnemy>(level);
    for (auto _ : state) {
        if (!game->Flying()) {
            state.PauseTiming();
            game.reset();
            game = std::make_unique<FlyingEnemy>(level);
            state.ResumeTiming();
        }
        game->rt.Step();
    }
    state.SetLabel(file.filename().string());
}
// A fixed count of frames (two flights and a bit): building the game for the next flight takes
// seconds, which the timing leaves out but the run would not.
BENCHMARK(BM_BattleFrame_EnemyFlying)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
