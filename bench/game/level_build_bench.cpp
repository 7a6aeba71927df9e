// Building the largest shipped level scene from its file (goal: under 20 ms), beside building
// the same number of bare objects, and parsing alone.
#include "bench/game/shipped_levels.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/level/LevelFile.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Visits the objects one by one, so the cost grows with the scene; both callers keep it out of the
// timed work.
std::size_t CountObjects(engine::Runtime& rt) {
    std::size_t n = 0;
    rt.ForEachObject([&](engine::GameObject&) { ++n; });
    return n;
}

void BM_BuildLargestLevelFromFile(benchmark::State& state) {
    const auto file = bench::LargestLevel();
    std::size_t objects = 0;
    for (auto _ : state) {
        // A fresh runtime each pass, so every load starts with no scene; making it and tearing it
        // down at the end of the pass are timed too.
        engine::Runtime rt;
        rt.AddSceneToBuild("level",
                           game::level::LevelSceneFromFile(file, file.filename().string()));
        benchmark::DoNotOptimize(rt.LoadSceneNow(0));
        // Counting is not part of building, so the clock stops for it.
        state.PauseTiming();
        objects = CountObjects(rt);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.SetLabel(file.filename().string());
}
BENCHMARK(BM_BuildLargestLevelFromFile)->Unit(benchmark::kMillisecond);

struct Bare : engine::Component {};

void BM_BuildLargestLevel_BaselineSameNumberOfBareObjects(benchmark::State& state) {
    std::size_t objects = 0;
    {
        // Loads the real level once before the loop, only to learn its object count; the block
        // destroys this runtime before timing starts.
        engine::Runtime rt;
        const auto file = bench::LargestLevel();
        rt.AddSceneToBuild("level", game::level::LevelSceneFromFile(file, "x"));
        rt.LoadSceneNow(0);
        objects = CountObjects(rt);
    }
    for (auto _ : state) {
        engine::Runtime rt;
        rt.AddSceneToBuild("level", [objects](engine::Scene& s) {
            engine::GameObject& root = s.CreateObject("root");
            // Starts at 1 because the root is itself one of the objects: a count of 500 gives the
            // root and 499 children.
            for (std::size_t i = 1; i < objects; ++i)
                root.AddChild("o").AddComponent<Bare>();
        });
        benchmark::DoNotOptimize(rt.LoadSceneNow(0));
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BuildLargestLevel_BaselineSameNumberOfBareObjects)->Unit(benchmark::kMillisecond);

// The path is found once outside the loop, while each pass calls the reader on the file again,
// with no runtime or scene involved.
void BM_ParseLargestLevel(benchmark::State& state) {
    const auto file = bench::LargestLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::level::ReadLevelFile(file, "x"));
}
BENCHMARK(BM_ParseLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace
