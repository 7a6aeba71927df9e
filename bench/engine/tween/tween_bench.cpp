// The tween stage beside the plain loop it must stay close to:
//   10,000 running tweens stepped in one frame: goal under 80 ns a tween, against the same
//   interpolation (ease, mix, write to the transform) written as a plain loop.
#include "bench/support/loop_clock.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kCount = 10000;
constexpr double kGoalNs = 80.0;
constexpr float kDuration = 1.0f;

struct Scene {
    engine::Runtime rt;
    std::vector<engine::Transform*> transforms;
    Scene() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        for (int i = 0; i < kCount; ++i)
            transforms.push_back(&rt.CreateObject("o").transform());
    }
};

void Counters(benchmark::State& state, const bench::LoopClock& clock) {
    clock.Report(state, "ns_per_tween", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
    state.counters["goal_ns_per_tween"] = kGoalNs;
}

void BM_TweenStage(benchmark::State& state) {
    Scene s;
    for (int i = 0; i < kCount; ++i) {
        engine::tween::Move(
            *s.transforms[static_cast<std::size_t>(i)], {static_cast<float>(i), 1.0f, 2.0f},
            kDuration,
            {.loops = engine::tween::kEndless, .loopType = engine::tween::LoopType::Yoyo});
    }
    auto& service = s.rt.Module<engine::tween::TweenService>();
    s.rt.Step(); // every tween has read its start
    const bench::LoopClock clock;
    for (auto _ : state) {
        s.rt.time().BeginFrame(1.0 / 60.0);
        service.Step();
        benchmark::ClobberMemory();
    }
    Counters(state, clock);
}
BENCHMARK(BM_TweenStage);

// The same work without the service: elapsed time, yoyo, ease, mix, write.
void BM_TweenStage_BaselinePlainLoop(benchmark::State& state) {
    Scene s;
    struct Plain {
        engine::Transform* target;
        engine::Vec3 start, end;
        double elapsed;
    };
    std::vector<Plain> items;
    for (int i = 0; i < kCount; ++i) {
        engine::Transform* t = s.transforms[static_cast<std::size_t>(i)];
        items.push_back({t, t->position(), {static_cast<float>(i), 1.0f, 2.0f}, 0.0});
    }
    const bench::LoopClock clock;
    for (auto _ : state) {
        s.rt.time().BeginFrame(1.0 / 60.0);
        const double dt = s.rt.time().DeltaTime();
        for (Plain& p : items) {
            p.elapsed += dt;
            const double loops = std::floor(p.elapsed / kDuration);
            float u = static_cast<float>((p.elapsed - loops * kDuration) / kDuration);
            if (static_cast<std::int64_t>(loops) % 2 == 1) u = 1.0f - u;
            const float e = engine::tween::Evaluate(engine::tween::Ease::OutQuad, u);
            p.target->SetPosition(engine::tween::Mix(p.start, p.end, e));
        }
        benchmark::ClobberMemory();
    }
    Counters(state, clock);
}
BENCHMARK(BM_TweenStage_BaselinePlainLoop);

// Making and finishing tweens: what a burst of short tweens (pieces flying in) costs.
void BM_MakeAndFinishTweens(benchmark::State& state) {
    Scene s;
    auto& service = s.rt.Module<engine::tween::TweenService>();
    const bench::LoopClock clock;
    for (auto _ : state) {
        for (engine::Transform* t : s.transforms)
            engine::tween::Scale(*t, 0.0f, 0.0f);
        s.rt.time().BeginFrame(1.0 / 60.0);
        service.Step();
    }
    clock.Report(state, "ns_per_tween", bench::kNanoseconds,
                 static_cast<double>(state.iterations()) * kCount);
}
BENCHMARK(BM_MakeAndFinishTweens);

} // namespace
