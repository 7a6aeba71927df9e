#pragma once
// The battle of a level with the knocked-out enemy's puppet in flight, for the frame
// benchmarks: the first touch, the finish, a complete hero's punches, up to the launch.

#include "bench/game/level_game.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/interface.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/core/GameC.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace bench {

// The battle begun, the enemy knocked out by a complete hero and just launched.
struct FlyingEnemy : LevelGame {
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

// Before a frame: a new game, timing paused, once the enemy has come to rest.
inline void KeepFlying(benchmark::State& state, std::unique_ptr<FlyingEnemy>& game,
                       const game::level::LevelDefinition& level) {
    if (game->Flying()) return;
    state.PauseTiming();
    game.reset(); // first: the next game opens the same scratch profile
    game = std::make_unique<FlyingEnemy>(level);
    state.ResumeTiming();
}

} // namespace bench
