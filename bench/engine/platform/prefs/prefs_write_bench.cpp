// What one preference write costs.
//
// Goals: a normal write under 100 us, shown beside an in-memory map write and a bare SQLite
// write; a durable write with no more than one disk sync, shown beside a bare fsync of a small
// file, with the syncs counted and the time ratio to a bare fsync measured in the same run.
// Runs in the temporary folder (TMPDIR): point it at the disk that matters, not at a tmpfs.

#include "engine/platform/prefs/preferences.hpp"
#include "sync_counter.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;

// About the size of the game's saved record, changed on every write as the game's is (SQLite
// writes nothing for an unchanged value).
class Record {
  public:
    const std::string& Next() {
        ++count_;
        for (std::size_t i = 0; i < sizeof count_; ++i)
            text_[i] = static_cast<char>('a' + ((count_ >> (4 * i)) & 15));
        return text_;
    }

  private:
    std::string text_ = std::string(1500, 'r');
    std::uint64_t count_ = 0;
};

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() /
                ("suitup_bench_prefs_" + std::to_string(::getpid()) + "_" + name)) {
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

std::optional<engine::Preferences> OpenStore(const ScratchFolder& folder, benchmark::State& state) {
    auto result = engine::Preferences::Open(folder.Path());
    if (result) return std::move(result).Value();
    state.SkipWithError(result.Error().c_str());
    return std::nullopt;
}

void CountSyncs(benchmark::State& state, std::uint64_t syncs_before) {
    state.counters["syncs_per_write"] =
        benchmark::Counter(static_cast<double>(bench::SyncCount() - syncs_before) /
                           static_cast<double>(state.iterations()));
}

// Baseline: the same key and value into a map in memory.
void BM_MapWrite(benchmark::State& state) {
    std::map<std::string, std::variant<int, std::string>, std::less<>> map;
    Record record;
    for (auto _ : state) {
        map["Data"] = record.Next();
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(BM_MapWrite);

// Baseline: SQLite alone, WAL with synchronous=NORMAL and one prepared upsert.
void BM_RawSqliteWrite(benchmark::State& state) {
    const ScratchFolder folder("raw");
    sqlite3* db = nullptr;
    sqlite3_open((folder.Path() / "raw.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv (k TEXT PRIMARY KEY, v) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO kv VALUES ('Data', ?1) ON CONFLICT (k) DO UPDATE SET v = excluded.v", -1,
        &upsert, nullptr);
    Record record;
    const auto syncs = bench::SyncCount();
    for (auto _ : state) {
        const std::string& text = record.Next();
        sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    CountSyncs(state, syncs);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWrite);

// Goal: under 100 us per normal write of the saved record.
void BM_PrefsWrite(benchmark::State& state) {
    const ScratchFolder folder("normal");
    auto prefs = OpenStore(folder, state);
    if (!prefs) return;
    Record record;
    const auto syncs = bench::SyncCount();
    for (auto _ : state)
        if (!prefs->SetString("Data", record.Next())) state.SkipWithError("write failed");
    CountSyncs(state, syncs);
    state.counters["goal_us"] = 100;
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefsIntWrite(benchmark::State& state) {
    const ScratchFolder folder("int");
    auto prefs = OpenStore(folder, state);
    if (!prefs) return;
    int level = 1;
    for (auto _ : state)
        if (!prefs->SetInt("AH_GA_Level", ++level)) state.SkipWithError("write failed");
    state.counters["goal_us"] = 100;
}
BENCHMARK(BM_PrefsIntWrite)->Unit(benchmark::kMicrosecond);

// A bare sync after a write: either a few bytes rewritten in a small file, or a 4 KiB page
// appended to a growing file as most WAL commits do (the file's new size must reach the disk
// too, so this one costs more).
class BareSync {
  public:
    enum class Mode { SmallFile, Append };

    BareSync(const fs::path& file, Mode mode)
        : fd_(::open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644)), mode_(mode) {}
    ~BareSync() {
        if (fd_ >= 0) ::close(fd_);
    }
    BareSync(const BareSync&) = delete;
    BareSync& operator=(const BareSync&) = delete;

    bool Once() {
        static const std::string kPage(4096, 'p');
        const std::size_t size = mode_ == Mode::Append ? kPage.size() : 64;
        if (::pwrite(fd_, kPage.data(), size, offset_) != static_cast<ssize_t>(size)) return false;
        offset_ = mode_ == Mode::Append ? offset_ + static_cast<off_t>(size)
                                        : (offset_ + static_cast<off_t>(size)) % 4096;
        return ::fdatasync(fd_) == 0;
    }

    // Mean seconds per sync over `count` syncs.
    double MeanSeconds(int count) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            Once();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               count;
    }

  private:
    int fd_;
    Mode mode_;
    off_t offset_ = 0;
};

// Baselines: one bare sync of a small file, and of a file growing by a page each time.
void BM_BareFsync(benchmark::State& state) {
    const ScratchFolder folder("fsync");
    BareSync sync(folder.Path() / "small", BareSync::Mode::SmallFile);
    for (auto _ : state)
        if (!sync.Once()) state.SkipWithError("fsync failed");
}
BENCHMARK(BM_BareFsync)->Unit(benchmark::kMicrosecond);

void BM_BareFsyncAppend(benchmark::State& state) {
    const ScratchFolder folder("append");
    BareSync sync(folder.Path() / "growing", BareSync::Mode::Append);
    for (auto _ : state)
        if (!sync.Once()) state.SkipWithError("fsync failed");
}
BENCHMARK(BM_BareFsyncAppend)->Unit(benchmark::kMicrosecond);

// Goal: no more than one disk sync per durable write. syncs_per_write counts them (a WAL
// restart after each automatic checkpoint adds a few, once per ~1000 pages); time_vs_fsync and
// time_vs_append_fsync are this write's time over each bare sync, timed on the same disk just
// before.
void BM_PrefsDurableWrite(benchmark::State& state) {
    const ScratchFolder folder("durable");
    auto prefs = OpenStore(folder, state);
    if (!prefs) return;
    const double bare =
        BareSync(folder.Path() / "small", BareSync::Mode::SmallFile).MeanSeconds(200);
    const double bare_append =
        BareSync(folder.Path() / "growing", BareSync::Mode::Append).MeanSeconds(200);

    Record record;
    const auto syncs = bench::SyncCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        if (!prefs->SetString("Data", record.Next(), engine::Durability::PowerLoss))
            state.SkipWithError("write failed");
    const double per_write =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    CountSyncs(state, syncs);
    state.counters["bare_fsync_us"] = bare * 1e6;
    state.counters["time_vs_fsync"] = per_write / bare;
    state.counters["time_vs_append_fsync"] = per_write / bare_append;
    state.counters["goal_syncs"] = 1;
}
BENCHMARK(BM_PrefsDurableWrite)->Unit(benchmark::kMicrosecond);

} // namespace
