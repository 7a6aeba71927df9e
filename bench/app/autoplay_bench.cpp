// How much faster than real time the built-in player plays headless: the first shipped level
// played by `--autoplay` from the level's load up to OnFinish, as the program runs it (the
// session with its services, trace listener and main scene; no rendering), reported as seconds
// of game time per second of wall time. Beside it, in the same run, the bare frame loop: a
// runtime holding an empty scene stepping the same 1/60 s frames. Goal: 1,000 times real time.
// Both figures are also given per second of this thread's CPU, which a loaded machine disturbs
// less than the wall clock.
// Measured on a 15-core machine under heavy load (load average 9 to 40, builds running), the
// Release build, old and new builds in turn, median of three: 190 to 325 times real time per
// CPU second before, 255 to 430 after the built-in player stopped searching each obstacle's
// children every frame, equal placements stopped invalidating transforms, lying pieces spun
// without Euler angles, fully pinned puppets stepped without their joints and components
// waiting to start stopped being copied every frame; the bare loop 15,000 to 34,000. The wall
// clock of a loaded machine varies about as much as these changes: counted in instructions
// (valgrind --tool=callgrind build/release/app/suitup --headless --autoplay 1 --seed 7), a
// whole first level, battle included, went from 717 to 574 million. The goal is not met: a run
// frame costs about 270,000 instructions (the mover's sweeps a sixth, the physics step and its
// syncing of moved trigger volumes a quarter, the pieces' spin and bob, the animators and the
// built-in player most of the rest), a battle frame about 460,000 (Bullet's contacts and solver
// for the two puppets and the launched ragdoll).
//
// Run: cmake --preset bench && cmake --build --preset bench && build/bench/bench/app/bench_app

#include "auto_player.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "session.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

// One level's play from a fresh profile, up to the finish.
struct PlayedLevel {
    fs::path profile;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::AutoPlayer> player;
    bool finished = false;

    PlayedLevel()
        : profile(fs::temp_directory_path() /
                  ("suitup_autoplay_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(profile);
        ::setenv("SUITUP_ASSETS_DIR", SUITUP_SOURCE_DIR "/assets", 1);
        app::RunOptions options;
        options.headless = true;
        options.profile = profile;
        options.dt = kFrame;
        auto made = app::Session::Create(options, false);
        if (auto* error = std::get_if<std::string>(&made)) throw std::runtime_error(*error);
        session = std::move(std::get<std::unique_ptr<app::Session>>(made));
        app::AutoPlaySettings settings;
        settings.summaries = nullptr;
        player = std::make_unique<app::AutoPlayer>(session->runtime(), session->ui(), settings);
        session->trace().SetListener([this](const engine::Trace::Record& r) {
            player->OnTrace(r);
            const auto name = r.find("name");
            if (name != r.end() && *name == "OnFinish") finished = true;
        });
    }
    ~PlayedLevel() {
        player.reset();
        session.reset();
        std::error_code ignored;
        fs::remove_all(profile, ignored);
    }
    // False once the level is over for this measure.
    bool Frame() {
        if (finished || player->BeforeFrame() != app::AutoPlayer::State::Running) return false;
        session->runtime().Step();
        return true;
    }
};

// Game seconds over wall seconds, both measured by the loop itself.
double Speed(double gameSeconds, double wallSeconds) {
    return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of CPU this thread has used: on a loaded machine the wall clock also counts the time
// other programs held the core.
double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_Autoplay_FirstLevelToTheFinish(benchmark::State& state) {
    double gameSeconds = 0.0, wallSeconds = 0.0, cpuSeconds = 0.0;
    std::int64_t levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayedLevel level;
        const double from = level.session->runtime().time().GameTime();
        state.ResumeTiming();
        // Only the frames played count, not the session made for them.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        while (level.Frame()) {
        }
        wallSeconds += Since(start);
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        state.PauseTiming();
        gameSeconds += level.session->runtime().time().GameTime() - from;
        ++levels;
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = Speed(gameSeconds, wallSeconds);
    state.counters["game_s_per_cpu_s"] = Speed(gameSeconds, cpuSeconds);
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_Autoplay_FirstLevelToTheFinish)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Autoplay_BaselineBareFrameLoop(benchmark::State& state) {
    engine::Runtime rt;
    engine::CreateRuntimeModules(rt);
    rt.AddSceneToBuild("empty", [](engine::Scene& scene) { scene.CreateObject("Empty"); });
    rt.LoadSceneNow(0);
    const double from = rt.time().GameTime();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state)
        rt.Step();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    state.counters["game_s_per_wall_s"] = Speed(rt.time().GameTime() - from, Since(start));
    state.counters["game_s_per_cpu_s"] = Speed(rt.time().GameTime() - from, cpu);
}
BENCHMARK(BM_Autoplay_BaselineBareFrameLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
