// What saving the game's record costs.
//
// Goals: serialising the record under 20 us, shown beside dumping the same document already
// built as JSON (the library's own floor); one durable write of the record through the save
// component with no more than one disk sync, its time shown beside a bare fsync of a small file
// timed in the same run. Runs in the temporary folder (TMPDIR): point it at the disk that
// matters, not at a tmpfs.

#include "engine/platform/prefs/preferences.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "sync_counter.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() /
                ("suitup_bench_save_" + std::to_string(::getpid()) + "_" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// A record as a player has it some levels in.
game::SaveLoadData PlayedRecord() {
    game::SaveLoadData data;
    data.Game.Level.Load(12);
    data.Game.Coins.Load(4350);
    data.Game.SpeedUpgradeSum.Load(640);
    data.Game.DuskrenData.Value().IsCharacterAvailable = true;
    data.Game.DuskrenData.Value().CurrentlyAdWatched = 1;
    data.TutorialData.Passed.Load({0, 1, 2});
    return data;
}

// Baseline: the same document, already built, dumped by the JSON library.
void BM_DumpBuiltDocument(benchmark::State& state) {
    const auto doc = nlohmann::ordered_json::parse(game::SaveDocument::Serialize(PlayedRecord()));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.dump());
}
BENCHMARK(BM_DumpBuiltDocument)->Unit(benchmark::kMicrosecond);

// Goal: under 20 us.
void BM_SerializeRecord(benchmark::State& state) {
    const game::SaveLoadData data = PlayedRecord();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::SaveDocument::Serialize(data));
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    state.counters["goal_us"] = 20;
    state.counters["goal_met"] = us < 20.0 ? 1 : 0;
    state.counters["bytes"] = static_cast<double>(game::SaveDocument::Serialize(data).size());
}
BENCHMARK(BM_SerializeRecord)->Unit(benchmark::kMicrosecond);

// Mean seconds of a bare fsync after rewriting a few bytes of a small file.
double BareFsyncSeconds(const fs::path& file, int count) {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0) return 0.0;
    const std::string bytes(64, 'b');
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) < 0) break;
        ::fsync(fd);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    ::close(fd);
    return seconds;
}

// Baseline: a bare fsync of a small file.
void BM_BareFsync(benchmark::State& state) {
    const ScratchFolder folder("fsync");
    const int fd = ::open((folder.Path() / "small").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    const std::string bytes(64, 'b');
    for (auto _ : state) {
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) < 0 || ::fsync(fd) != 0)
            state.SkipWithError("fsync failed");
    }
    ::close(fd);
}
BENCHMARK(BM_BareFsync)->Unit(benchmark::kMicrosecond);

// Goal: no more than one disk sync a write (syncs_per_write); time_vs_fsync is this write's
// time over a bare fsync timed on the same disk just before.
void BM_DurableSave(benchmark::State& state) {
    const ScratchFolder folder("durable");
    auto opened = engine::Preferences::Open(folder.Path());
    if (!opened) {
        state.SkipWithError(opened.Error().c_str());
        return;
    }
    engine::Preferences prefs = std::move(opened).Value();
    const double fsyncSeconds = BareFsyncSeconds(folder.Path() / "small", 50);
    engine::Runtime rt;
    rt.CreateObject("SaveLoadSystem").AddComponent<game::SaveLoadSystem>(prefs);
    auto& coins = game::SLS::Data()->Game.Coins;
    int value = 0;
    const auto syncs = bench::SyncCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        coins.Load(++value); // a changed record, as every real write has
        game::SLS::Save();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["syncs_per_write"] =
        static_cast<double>(bench::SyncCount() - syncs) / static_cast<double>(state.iterations());
    state.counters["time_vs_fsync"] = fsyncSeconds > 0.0 ? seconds / fsyncSeconds : 0.0;
    state.counters["goal_syncs"] = 1;
}
BENCHMARK(BM_DurableSave)->Unit(benchmark::kMicrosecond);

} // namespace
