// What a player waits for and pays before the game does anything, each beside its baseline
// measured in the same iterations (so the machine's load falls on both alike):
// - start to quit headless (`suitup --headless --frames 1`), beside an empty program linked as
//   the game is; goal under 10 ms;
// - the window's first frame (`suitup --frames 1`, from the start to its debug line "first frame
//   shown") and the run's peak memory, beside a bare SDL2 + OpenGL window that shows one frame;
//   goals within 1.2 times the bare window's time and 32 MiB of its memory; skipped without a
//   display;
// - the stripped program's size (a stripped copy made at build time); goal under 8 MB.
//
// Measured on a 15-core machine shared with other builds (load 25 to 39), Release:
// - headless: 8.5 ms beside 5.7 ms for the empty program when the load was lightest, 12 to 18 ms
//   beside 7.5 to 11 ms at its heaviest (perf stat -r 100 agrees: about 8.3 ms of CPU beside
//   6.5). Before the window, text, picture and web libraries were loaded on first use and
//   Bullet's pools made small, it took 25 to 37 ms of CPU. The goal is met on a quiet machine;
//   what is left over the empty program, about 2 ms, is the program's own start;
// - the window's first frame under Xvfb (Mesa's llvmpipe): 167 to 174 ms beside 165 to 179 ms
//   for the bare window, 0.97 to 1.04 times over three runs (load 12 to 15), with 89 MiB at the
//   peak beside 73 MiB (16 MiB more): both goals are met. It was 1.5 to 2.2 times with 151 MiB
//   beside 73 until the programs were built on first use, the interface atlas started small
//   (256 x 256, doubling when full; at 2048 x 2048 it took 16 MiB here and as much again in
//   llvmpipe), the window was drawn straight into (llvmpipe's first copy from a framebuffer of
//   the renderer's own cost as much as the interface's first frame) and the loading cover, all
//   the first frame shows, became a clear hiding the scene under it. What the first frames no
//   longer pay comes once the cover lifts: a whole run of 90 frames (`suitup --frames 90 --dt
//   0.0166667`) takes 1.84 s and 119 MiB at the peak, beside 1.96 s and 155 MiB before;
// - the stripped program: 4.0 MB; the goal is met.
//
// Run: cmake --preset bench && cmake --build --preset bench &&
//      xvfb-run -s "-screen 0 720x1280x24" build/bench/bench/app/startup/bench_startup

#include "program_run.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A profile folder of its own for the whole run: the first start makes the store, the timed
// ones open it as a returning player's start does.
const fs::path& Profile() {
    static const fs::path folder = [] {
        auto f = fs::temp_directory_path() / ("suitup_startup_bench_" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        std::atexit([] { fs::remove_all(Profile()); });
        return f;
    }();
    return folder;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Runs `program` and `baseline` in turns; the iteration's time is the program's, to its end or,
// given a `mark`, to the first line of its standard error holding it. Counters in milliseconds
// and MiB, averaged over the iterations, and the program's time over the baseline's.
void CompareRuns(benchmark::State& state, const std::vector<std::string>& program,
                 const std::vector<std::string>& baseline, const std::string& mark = {}) {
    const auto timeOf = [&](const bench::ProgramRun& run) {
        return mark.empty() ? run.seconds : run.markSeconds;
    };
    for (const auto* argv : {&program, &baseline}) {
        const auto first = bench::RunProgram(*argv, mark);
        if (first.exitStatus != 0 || timeOf(first) < 0) {
            state.SkipWithError(("'" + argv->front() + "' failed; run it by hand").c_str());
            return;
        }
    }
    double programSeconds = 0.0, baselineSeconds = 0.0, programMiB = 0.0, baselineMiB = 0.0;
    for (auto _ : state) {
        const auto base = bench::RunProgram(baseline, mark);
        const auto run = bench::RunProgram(program, mark);
        state.SetIterationTime(timeOf(run));
        programSeconds += timeOf(run);
        baselineSeconds += timeOf(base);
        programMiB += run.peakMiB;
        baselineMiB += base.peakMiB;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programSeconds * 1e3 / n;
    state.counters["baseline_ms"] = baselineSeconds * 1e3 / n;
    state.counters["times_baseline"] = baselineSeconds > 0 ? programSeconds / baselineSeconds : 0;
    state.counters["program_peak_MiB"] = programMiB / n;
    state.counters["baseline_peak_MiB"] = baselineMiB / n;
    state.counters["extra_MiB"] = (programMiB - baselineMiB) / n;
}

void HeadlessStartQuit(benchmark::State& state) {
    CompareRuns(state,
                {SUITUP_PROGRAM, "--headless", "--frames", "1", "--profile", Profile().string()},
                {SUITUP_EMPTY_PROGRAM});
}
BENCHMARK(HeadlessStartQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void WindowFirstFrame(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    ::setenv("SUITUP_LOG", "debug", 1); // for the game's "first frame shown"
    CompareRuns(state, {SUITUP_PROGRAM, "--frames", "1", "--profile", Profile().string()},
                {SUITUP_BARE_WINDOW_PROGRAM}, "first frame shown");
}
BENCHMARK(WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void StrippedSize(benchmark::State& state) {
    double program = 0.0, baseline = 0.0;
    for (auto _ : state) {
        program = static_cast<double>(fs::file_size(SUITUP_STRIPPED_PROGRAM));
        baseline = static_cast<double>(fs::file_size(SUITUP_STRIPPED_EMPTY_PROGRAM));
        benchmark::DoNotOptimize(program);
    }
    state.counters["program_MB"] = program / 1e6;
    state.counters["baseline_MB"] = baseline / 1e6;
}
BENCHMARK(StrippedSize)->Iterations(1);

} // namespace
