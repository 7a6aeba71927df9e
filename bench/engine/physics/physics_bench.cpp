// Cost of one fixed physics step: a 400-volume stress world against the same track without its
// volumes and bodies, and a mover among thousands of trigger volumes against the same mover
// among only the volumes near it. Trigger volumes sit in their own tree, so far volumes must
// cost nothing per step: the figures for 1,000 and 10,000 volumes stay at the baseline's.
// The largest shipped level, as the game builds it, is measured in bench_game
// (BM_PhysicsStep_LargestLevel).

#include "bench/support/loop_clock.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/runtime.hpp"

#include <benchmark/benchmark.h>
#include <memory>

using engine::Vec3;

namespace {

constexpr float kStep = 0.02f;
constexpr float kTrack = 300.0f;

struct Level {
    engine::Runtime rt;
    engine::PhysicsWorld& physics = rt.Module<engine::PhysicsWorld>();
    engine::CharacterMover* mover = nullptr;
    std::vector<engine::Rigidbody*> bodies;

    engine::GameObject& Box(const Vec3& at, const Vec3& size, bool trigger = false) {
        auto& o = rt.CreateObject("Box");
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
        return o;
    }

    // The track: a floor and low side walls in 10-unit sections, and the runner on it.
    explicit Level(bool withVolumesAndBodies) {
        for (float z = 0.0f; z < kTrack; z += 10.0f) {
            Box({0.0f, -0.5f, z + 5.0f}, {8.0f, 1.0f, 10.0f});
            Box({-4.5f, 0.5f, z + 5.0f}, {1.0f, 1.0f, 10.0f});
            Box({4.5f, 0.5f, z + 5.0f}, {1.0f, 1.0f, 10.0f});
        }
        auto& hero = rt.CreateObject("Hero");
        mover = &hero.AddComponent<engine::CharacterMover>(0.5f, 2.0f);
        mover->SetCenter({0.0f, 1.0f, 0.0f});
        if (!withVolumesAndBodies) return;
        // 400 volumes: pieces, diamonds, gates and obstacles every 0.75 units, across the lane.
        for (int i = 0; i < 400; ++i) {
            const float x = static_cast<float>(i % 5) * 1.5f - 3.0f;
            Box({x, 1.0f, 0.75f * static_cast<float>(i)}, Vec3(0.6f), true);
        }
        // 20 bodies: dropped pieces and a ragdoll's worth, scattered along the first stretch.
        for (int i = 0; i < 20; ++i) {
            auto& o = Box({static_cast<float>(i % 3) * 2.0f - 2.0f, 1.0f,
                           20.0f + 2.5f * static_cast<float>(i)},
                          Vec3(0.5f));
            bodies.push_back(&o.AddComponent<engine::Rigidbody>());
        }
    }

    void Step(std::int64_t n) {
        // The runner's pace; back to the start at the end of the track.
        if (mover->transform().position().z > kTrack - 5.0f)
            mover->transform().SetPosition(Vec3(0.0f));
        mover->Move({0.0f, -0.05f, 10.0f * kStep});
        // The bodies are knocked about once a second, so most steps simulate them awake.
        if (n % 50 == 0)
            for (auto* b : bodies)
                b->AddForce({0.0f, 3.0f, 0.5f}, engine::ForceMode::VelocityChange);
        physics.Simulate(kStep);
    }
};

void Run(benchmark::State& state, Level& level) {
    for (int i = 0; i < 200; ++i)
        level.Step(i); // settle
    std::int64_t n = 0;
    const bench::LoopClock clock;
    for (auto _ : state)
        level.Step(n++);
    clock.Report(state, "us_per_step", bench::kMicroseconds,
                 static_cast<double>(state.iterations()));
}

void BM_LevelWorldStep(benchmark::State& state) {
    Level level(true);
    state.counters["goal_us"] = 50;
    state.counters["volumes"] = level.physics.triggerCount();
    state.counters["bodies"] = level.physics.bodyCount();
    Run(state, level);
}
BENCHMARK(BM_LevelWorldStep);

// Baseline: the same track and runner, no volumes, no bodies.
void BM_LevelWorldStep_TrackOnly(benchmark::State& state) {
    Level level(false);
    Run(state, level);
}
BENCHMARK(BM_LevelWorldStep_TrackOnly);

// A mover pacing through 20 near volumes, with range(0) more volumes far from its path.
void BM_MoverAmongVolumes(benchmark::State& state) {
    engine::Runtime rt;
    auto& physics = rt.Module<engine::PhysicsWorld>();
    auto volume = [&](const Vec3& at) {
        auto& o = rt.CreateObject("Volume");
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(Vec3(0.8f)).SetTrigger(true);
    };
    for (int i = 0; i < 20; ++i)
        volume({0.0f, 1.0f, static_cast<float>(i)});
    const auto far = state.range(0);
    for (std::int64_t i = 0; i < far; ++i) // a 100-unit grid of volumes, 50 units away and on
        volume({static_cast<float>(i % 100) * 2.0f - 100.0f, 1.0f,
                70.0f + static_cast<float>(i / 100) * 2.0f});
    auto& hero = rt.CreateObject("Hero");
    auto& mover = hero.AddComponent<engine::CharacterMover>(0.5f, 2.0f);
    mover.SetCenter({0.0f, 0.0f, 0.0f});

    float z = 0.0f;
    float dz = 0.1f;
    int candidates = 0;
    const bench::LoopClock clock;
    for (auto _ : state) {
        if (z > 19.0f || z < 0.0f) dz = -dz;
        z += dz;
        mover.Move({0.0f, 0.0f, dz});
        physics.Simulate(kStep);
        candidates += physics.stats().triggerCandidates;
    }
    state.counters["volumes"] = physics.triggerCount();
    state.counters["candidates_per_step"] =
        static_cast<double>(candidates) /
        static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    clock.Report(state, "us_per_step", bench::kMicroseconds,
                 static_cast<double>(state.iterations()));
}
// range 0 is the baseline: only the volumes near the mover.
BENCHMARK(BM_MoverAmongVolumes)->Arg(0)->Arg(1000)->Arg(10000);

} // namespace
