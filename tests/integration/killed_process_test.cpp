// The saved record survives the program being killed. The real program plays through save
// traffic (levels won and lost from the testers' console, settings toggled, upgrades and a
// skin bought) and is killed with SIGKILL at a random moment, over and over in one profile.
// After every kill the store opens and holds a whole record that the program wrote: the level
// never goes back, and the coins plus what they bought stay what the profile started with. Now
// and then "Data" is damaged on purpose, and the next start recovers "Data.previous".
//
// The moments are seeded; the seed is printed, and SUITUP_KILL_SEED=N repeats a run.

#include "suitup_process.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <random>
#include <spawn.h>
#include <thread>

extern char** environ;

namespace integration {
namespace {

using nlohmann::json;

constexpr int kKills = 200; // in all, shared among the workers
constexpr int kWorkers = 4; // profiles played side by side
constexpr int kStartCoins = 100000;
constexpr int kStartLevel = 2; // the store sells skins from the third level
constexpr int kBasePrice = 10;
constexpr const char* kFrame = "0.05"; // long frames: more game time for each kill's cost // every
                                       // upgrade's first price; each level-up doubles it

// What the program is made to do before it is killed; each ends in a few saves.
const std::vector<std::string> kKillScripts = {
    // a level won from the console, its win screen closed
    "until OnLevelLoaded 3\nwait 0.6\ntap 0.5 0.5\nclick showQAConsoleButton\n"
    "click winLevelButton\nwait 3\nclick closeWithoutRewardButton\nuntil OnLevelLoaded 3\n"
    "wait 1.1\n",
    // a level lost and restarted
    "until OnLevelLoaded 3\nwait 0.6\ntap 0.5 0.5\nclick showQAConsoleButton\n"
    "click loseLevelButton\nwait 0.5\nclick LoseUI/button\nuntil OnLevelLoaded 3\nwait 1.1\n",
    // the settings toggled
    "until OnLevelLoaded 3\nwait 0.6\nclick settings\nwait 0.3\nclick soundButton\n"
    "click vibrationButton\nwait 1.1\n",
    // upgrades bought
    "until OnLevelLoaded 3\nwait 0.6\nclick SpeedButton\nframes 2\nclick StrengthButton\n"
    "frames 2\nclick IncomeButton\nwait 1.2\n",
    // a skin bought in the store
    "until OnLevelLoaded 3\nwait 1\nclick StoreButton\nuntil OnPlatformEndRotate 10\nframes 2\n"
    "click SelectDiamondButton\nuntil OnPlatformEndRotate 5\nframes 2\nclick DiamondsButton\n"
    "until OnPlatformEndRotate 5\nframes 2\nclick QuitButton\nuntil OnLevelLoaded 10\nwait 1.1\n",
};

struct Spawned {
    pid_t pid = -1;
};

// Starts the program with its output going to `out` (and `err`, else `out`); no shell between, so
// the kill lands on it.
Spawned Spawn(const std::vector<std::string>& args, const std::filesystem::path& out,
              const std::optional<std::filesystem::path>& err = std::nullopt) {
    std::vector<std::string> all{SUITUP_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err)
        posix_spawn_file_actions_addopen(&actions, 2, err->c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    else
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Spawned s;
    if (posix_spawn(&s.pid, SUITUP_BINARY, &actions, nullptr, argv.data(), environ) != 0)
        s.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return s;
}

// Runs the program to its end: the exit status, or -1 when it did not exit by itself.
int RunToEnd(const std::vector<std::string>& args, const std::filesystem::path& out,
             const std::optional<std::filesystem::path>& err = std::nullopt) {
    const Spawned s = Spawn(args, out, err);
    if (s.pid < 0) return -1;
    int raw = 0;
    waitpid(s.pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The coins plus the price of everything bought with them: constant while nothing is earned.
// A saved value, or its default when the record does not hold it.
template <typename T> T Saved(const json& game, const char* key, T fallback) {
    return game.value(json::json_pointer(std::string("/") + key + "/Value"), fallback);
}

int Wealth(const json& game) {
    int wealth = Saved(game, "Coins", 0);
    for (const char* level : {"SpeedUpgradeLVL", "StrenghtsUpgradeLVL", "IncomeUpgradeLVL"})
        wealth += kBasePrice * ((1 << Saved(game, level, 0)) - 1);
    if (Saved(game, "iIsFirstUpgrade", false)) wealth -= kBasePrice; // the first is free
    for (const auto& [key, value] : game.items())
        if (value.is_object() && value.contains("Value") && value["Value"].is_object() &&
            value["Value"].value("IsDiamondSkinAvailable", false))
            wealth += value["Value"]["DiamondCost"].get<int>();
    return wealth;
}

// One profile played, killed and checked again and again.
class KilledProfile {
  public:
    KilledProfile(std::filesystem::path folder, std::uint64_t seed)
        : folder_(std::move(folder)), random_(seed) {
        std::filesystem::create_directories(folder_);
    }

    // Sets the starting record; false with a message when it cannot.
    bool Start(std::string& failure) {
        const json start = {
            {"Game", {{"Level", {{"Value", kStartLevel}}}, {"Coins", {{"Value", kStartCoins}}}}}};
        if (RunToEnd({"prefs", "--profile", Profile(), "--set", "Data=" + start.dump()},
                     folder_ / "prefs.log") != 0) {
            failure =
                "the starting record could not be set: " + support::ReadFile(folder_ / "prefs.log");
            return false;
        }
        return Check(failure, "the start");
    }

    // Plays one script and kills it after a random delay: true when the kill landed.
    bool PlayAndKill(std::chrono::milliseconds longest) {
        const std::string& script = kKillScripts[Pick(kKillScripts.size())];
        support::WriteFile(folder_ / "script.txt", script);
        const Spawned s = Spawn({"--headless", "--profile", Profile(), "--ads", "fill=never",
                                 "--dt", kFrame, "--script", (folder_ / "script.txt").string()},
                                folder_ / "run.log");
        if (s.pid < 0) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, longest.count() * 1000)(random_)));
        const bool killed = kill(s.pid, SIGKILL) == 0;
        int raw = 0;
        waitpid(s.pid, &raw, 0);
        return killed && WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
    }

    // The store opens and holds a whole record that was written; "" when all holds.
    bool Check(std::string& failure, const std::string& after) {
        const std::optional<json> game = ReadGame("Data", failure, after);
        if (!game) return false;
        const int level = Saved(*game, "Level", 0);
        if (level < highestLevel_) {
            failure = fmt::format("after {}: the saved level went back from {} to {}", after,
                                  highestLevel_, level);
            return false;
        }
        highestLevel_ = level;
        if (Wealth(*game) != kStartCoins) {
            failure = fmt::format("after {}: the coins and what they bought add up to {}, not {}: "
                                  "{}",
                                  after, Wealth(*game), kStartCoins, game->dump());
            return false;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "profile"))
            if (entry.path().filename().string().find(".damaged") != std::string::npos) {
                failure = "after " + after + ": the store was found damaged";
                return false;
            }
        return true;
    }

    // Damages "Data" and starts the program once: it must come back as "Data.previous" was.
    bool DamageAndRecover(std::string& failure) {
        const std::optional<json> before = Store(failure, "a kill");
        if (!before) return false;
        const std::optional<json> previous = Record(*before, "Data.previous");
        if (!previous) return true; // nothing written twice yet
        const std::string data = (*before)["Data"].get<std::string>();
        // Any proper, non-empty prefix of a JSON object is unreadable; so is a stray byte.
        std::string damaged = data.substr(0, 1 + Pick(data.size() - 1));
        if (Pick(2) == 0)
            damaged = data.substr(0, data.size() / 2) + "\x01" + data.substr(data.size() / 2);
        if (RunToEnd({"prefs", "--profile", Profile(), "--set", "Data=" + damaged},
                     folder_ / "prefs.log") != 0) {
            failure = "Data could not be damaged: " + support::ReadFile(folder_ / "prefs.log");
            return false;
        }
        // The record read is written again only once the game changes something: a setting.
        support::WriteFile(folder_ / "script.txt",
                           "until OnLevelLoaded 3\nwait 0.6\nclick settings\n"
                           "wait 0.3\nclick soundButton\nframes 2\n");
        if (RunToEnd({"--headless", "--profile", Profile(), "--script",
                      (folder_ / "script.txt").string()},
                     folder_ / "run.log") != 0) {
            failure =
                "the start after the damage failed: " + support::ReadFile(folder_ / "run.log");
            return false;
        }
        const std::optional<json> recovered = ReadGame("Data", failure, "the recovery");
        if (!recovered) return false;
        if ((*recovered)["Level"] != (*previous)["Level"] ||
            (*recovered)["Coins"] != (*previous)["Coins"]) {
            failure = "the record recovered is not \"Data.previous\": " + recovered->dump() +
                      " against " + previous->dump();
            return false;
        }
        const std::optional<json> after = Store(failure, "the recovery");
        if (!after) return false;
        if (after->value("Data.corrupt", json()) != damaged) {
            failure = "the damaged record was not kept under \"Data.corrupt\"";
            return false;
        }
        highestLevel_ = Saved(*recovered, "Level", 0); // the damage lost what was newer
        return Check(failure, "the recovery");
    }

    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

  private:
    std::string Profile() const { return (folder_ / "profile").string(); }

    // The whole store as `suitup prefs` prints it; a message in `failure` when it does not open.
    std::optional<json> Store(std::string& failure, const std::string& after) {
        const auto out = folder_ / "store.json";
        if (RunToEnd({"prefs", "--profile", Profile()}, out, folder_ / "store.log") != 0) {
            failure = "after " + after +
                      ": the store does not open: " + support::ReadFile(folder_ / "store.log");
            return std::nullopt;
        }
        json store = json::parse(support::ReadFile(out), nullptr, false);
        if (!store.is_object()) {
            failure = "after " + after + ": the store printed no object";
            return std::nullopt;
        }
        return store;
    }

    // The record under `key` of the store, when it is whole.
    static std::optional<json> Record(const json& store, const std::string& key) {
        if (!store.contains(key) || !store[key].is_string()) return std::nullopt;
        const json record = json::parse(store[key].get<std::string>(), nullptr, false);
        if (record.is_discarded() || !record.contains("Game") || !record["Game"].is_object())
            return std::nullopt;
        return record["Game"];
    }

    std::optional<json> ReadGame(const std::string& key, std::string& failure,
                                 const std::string& after) {
        const std::optional<json> store = Store(failure, after);
        if (!store) return std::nullopt;
        std::optional<json> game = Record(*store, key);
        if (!game)
            failure = "after " + after + ": \"" + key +
                      "\" is not a whole record: " + store->value(key, json()).dump();
        return game;
    }

    std::filesystem::path folder_;
    std::mt19937_64 random_;
    int highestLevel_ = 0;
};

class KilledProcess : public SuitupTest {};

// Starting the sanitised program some 600 times takes minutes on two cores, and what is checked
// here is the saved record, not memory: the kills run in the build without sanitizers (the clang
// preset in CI).

TEST_F(KilledProcess, EveryKillLeavesAWholeWrittenRecordAndDamageIsRecovered) {
    if (kSanitised && !std::getenv("SUITUP_KILL_SANITISED"))
        GTEST_SKIP() << "runs in the build without sanitizers (set SUITUP_KILL_SANITISED=1 to "
                        "run it here)";
    const char* given = std::getenv("SUITUP_KILL_SEED");
    const std::uint64_t seed = given ? std::stoull(given) : std::random_device{}();
    std::cout << "SUITUP_KILL_SEED=" << seed << " repeats these kill moments\n";

    // Kills are spread over the length of a whole run, measured here without a kill.
    support::WriteFile(dir / "measure.txt", kKillScripts.front());
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(RunToEnd({"--headless", "--profile", (dir / "measure").string(), "--dt", kFrame,
                        "--script", (dir / "measure.txt").string()},
                       dir / "measure.log"),
              0)
        << support::ReadFile(dir / "measure.log");
    const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - begin);

    std::atomic<int> kills{0};
    std::atomic<int> trials{0};
    std::atomic<int> damages{0};
    std::mutex mutex;
    std::vector<std::string> failures;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&, w] {
            KilledProfile profile(dir / ("worker" + std::to_string(w)), seed + w);
            std::string failure;
            bool ok = profile.Start(failure);
            int trial = 0;
            while (ok && kills.load() < kKills) {
                ++trial;
                ++trials;
                if (profile.PlayAndKill(longest)) ++kills;
                ok = profile.Check(failure, fmt::format("kill {} of worker {}", trial, w));
                if (ok && profile.Pick(8) == 0) {
                    ok = profile.DamageAndRecover(failure);
                    ++damages;
                }
            }
            if (!ok) {
                const std::lock_guard lock(mutex);
                failures.push_back(fmt::format("worker {}: {}", w, failure));
            }
        });
    for (auto& t : workers)
        t.join();
    std::cout << kills.load() << " kills in " << trials.load() << " runs of up to "
              << longest.count() << " ms, " << damages.load() << " damaged records\n";
    for (const auto& f : failures)
        ADD_FAILURE() << f << " (SUITUP_KILL_SEED=" << seed << ")";
    EXPECT_GE(kills.load(), kKills);
}

} // namespace
} // namespace integration
