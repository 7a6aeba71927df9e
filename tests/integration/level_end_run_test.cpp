// Whole levels through the real program, headless: the first level played along its line to the
// finish, the fight ended, and the win or lose screen answered as a player would: a win closed
// without the video, a win paid with the video, a loss restarted with the button pressed twice.

#include "suitup_process.hpp"

namespace integration {
namespace {

using nlohmann::json;

// The fight that follows the finish, as a player ends it: a tap every 0.3 s (past the punch
// cooldown) until the enemy is knocked out and lands in a zone, or no tap at all until the
// enemy's punches have taken the hero's health.
std::string FightWon() {
    std::string taps;
    for (int i = 0; i < 24; ++i)
        taps += "tap 0.5 0.5\nwait 0.3\n";
    return taps + "until OnLevelEnd 20\n";
}
constexpr const char* kFightLost = "until OnLevelEnd 20\n";

// The win screen's buttons are up once the count-up, the unlock bar and the close button's
// delay and fade are over.
constexpr const char* kWinScreenReady = "wait 3\n";

constexpr int kCoinsBefore = 40;

class LevelEndRun : public SuitupTest {
  protected:
    // The first level's line up to OnFinish, then `ending`.
    std::vector<json> PlayLevel(const std::string& profile, const std::string& ending,
                                std::vector<std::string> more = {}) {
        const auto line = std::filesystem::path(SUITUP_SOURCE_DIR) / "tests" / "integration" /
                          "first_level_line.txt";
        const auto script = dir / (profile + ".txt");
        WriteFile(script, ReadFile(line) + ending);
        const auto trace = profile + ".jsonl";
        std::vector<std::string> args{"--headless",    "--profile", profile, "--script",
                                      script.string(), "--trace",   trace};
        args.insert(args.end(), more.begin(), more.end());
        const auto run = Run(args);
        EXPECT_EQ(run.status, 0) << run.output;
        return Records(trace);
    }
    void SaveCoins(const std::string& profile, int coins) {
        const auto set = Run({"prefs", "--profile", profile, "--set",
                              "Data=" + json{{"Game", {{"Coins", {{"Value", coins}}}}}}.dump()});
        ASSERT_EQ(set.status, 0) << set.output;
    }
    json Saved(const std::string& profile) const {
        const auto get = Run({"prefs", "--profile", profile, "--get", "Data"});
        EXPECT_EQ(get.status, 0) << get.output;
        return json::parse(get.output)["Game"];
    }
    static json Event(const char* name) { return {{"type", "event"}, {"name", name}}; }
    static json Event(const char* name, json args) {
        return {{"type", "event"}, {"name", name}, {"args", std::move(args)}};
    }
    // The multiplier of the zone the knocked-out enemy landed in.
    static int Multiplier(const std::vector<json>& records) {
        const auto landed = IndexOfRecord(records, Event("OnEnemyLanded"));
        EXPECT_LT(landed, records.size()) << "the enemy landed in a zone";
        return landed < records.size() ? records[landed]["args"][0].get<int>() : 0;
    }
    // Each diamond that reaches the hero plays its sound (on by default).
    static int Diamonds(const std::vector<json>& records) {
        return static_cast<int>(CountRecords(records, {{"type", "sound"}, {"name", "diamond"}}));
    }
};

TEST_F(LevelEndRun, AWinClosedWithoutTheVideoSavesTheCoinsAndStartsTheNextLevel) {
    SaveCoins("plain", kCoinsBefore);
    const auto records = PlayLevel("plain", FightWon() + kWinScreenReady +
                                                "click closeWithoutRewardButton\n"
                                                "until OnLevelLoaded 3\n"
                                                "wait 1.5\n");
    ASSERT_EQ(CountRecords(records, Event("OnFinish")), 1u) << "the run reached its finish";
    EXPECT_EQ(CountRecords(records, Event("OnLevelEnd", json::array({true}))), 1u);
    const auto end = IndexOfRecord(records, Event("OnLevelEnd"));
    const auto next = IndexOfRecord(records, Event("OnLevelStart", json::array({1})), end);
    ASSERT_LT(next, records.size()) << "the next level starts";
    EXPECT_EQ(CountRecords(records, Event("OnLevelStart", json::array({1}))), 1u);
    EXPECT_EQ(CountRecords(records, Event("OnRestart")), 0u);
    EXPECT_LT(IndexOfRecord(records, {{"type", "analytics"}, {"status", "complete"}}), next);
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"op", "ShowInterstitial"}}), 1u);
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"op", "ShowRewardedVideo"}}), 0u);

    const json game = Saved("plain");
    EXPECT_EQ(game["Level"]["Value"], 1) << game;
    EXPECT_EQ(game["Coins"]["Value"], kCoinsBefore + Diamonds(records) * Multiplier(records))
        << "the diamonds times the zone's multiplier, credited once";
    EXPECT_EQ(game["CurrentLevelForCharacter"]["Value"], 1) << "the unlock bar's step";
}

TEST_F(LevelEndRun, AWinPaidWithTheVideoCreditsTheArrowsMultipleOnce) {
    // The same level closed without the video gives the base the arrow multiplies.
    SaveCoins("base", kCoinsBefore);
    const auto plain = PlayLevel("base", FightWon() + kWinScreenReady +
                                             "click closeWithoutRewardButton\n"
                                             "frames 2\n");
    const int base = Saved("base")["Coins"]["Value"].get<int>() - kCoinsBefore;
    if (base <= 0)
        GTEST_SKIP() << "this level's run collected no diamond, so its win offers no video";

    SaveCoins("video", kCoinsBefore);
    const auto records = PlayLevel("video",
                                   FightWon() + kWinScreenReady +
                                       "click getRewardButton\n"
                                       "until OnLevelLoaded 5\n"
                                       "wait 1.5\n",
                                   {"--ads", "fill=always,video=1,outcome=watch"});
    EXPECT_EQ(Diamonds(records), Diamonds(plain)) << "both runs played the same level";
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"op", "ShowRewardedVideo"}}), 1u);
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"notify", "rewarded"}}), 1u);
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"op", "ShowInterstitial"}}), 0u)
        << "the video replaces the interstitial";
    const auto rewarded = IndexOfRecord(records, {{"type", "ad"}, {"notify", "rewarded"}});
    EXPECT_LT(rewarded, IndexOfRecord(records, Event("OnLevelStart", json::array({1}))))
        << "the next level starts once the reward arrived";
    EXPECT_EQ(CountRecords(records, Event("OnLevelStart", json::array({1}))), 1u);

    const json game = Saved("video");
    EXPECT_EQ(game["Level"]["Value"], 1) << game;
    const int gained = game["Coins"]["Value"].get<int>() - kCoinsBefore;
    EXPECT_EQ(gained % base, 0) << gained << " coins for a base of " << base;
    EXPECT_TRUE(gained == 2 * base || gained == 3 * base || gained == 5 * base)
        << gained << " coins for a base of " << base << ": one of the arrow's x2, x3, x5, once";
}

TEST_F(LevelEndRun, ALossRestartsTheLevelOnceWhenItsButtonIsPressedTwice) {
    SaveCoins("lost", kCoinsBefore);
    // Two taps in a row on the lose screen's button (its centre: 260 units under the middle of
    // the 1280-unit-high canvas).
    const auto records = PlayLevel("lost", std::string(kFightLost) + "wait 0.5\n"
                                                                     "tap 0.5 0.297\n"
                                                                     "tap 0.5 0.297\n"
                                                                     "until OnLevelLoaded 3\n"
                                                                     "wait 1.5\n");
    ASSERT_EQ(CountRecords(records, Event("OnFinish")), 1u) << "the run reached its finish";
    EXPECT_EQ(CountRecords(records, Event("OnLevelEnd", json::array({false}))), 1u);
    EXPECT_EQ(CountRecords(records, Event("OnRestart")), 1u);
    const auto restart = IndexOfRecord(records, Event("OnRestart"));
    EXPECT_LT(restart, IndexOfRecord(records, Event("OnLevelStart", json::array({0})), restart));
    EXPECT_EQ(CountRecords(records, Event("OnLevelStart", json::array({0}))), 2u);
    EXPECT_EQ(CountRecords(records, Event("OnLevelStart", json::array({1}))), 0u);
    EXPECT_EQ(CountRecords(records, {{"type", "analytics"}, {"status", "fail"}}), 1u);
    EXPECT_EQ(CountRecords(records, {{"type", "analytics"}, {"status", "start"}}), 2u);

    const json game = Saved("lost");
    EXPECT_EQ(game["Level"]["Value"], 0) << game;
    EXPECT_EQ(game["Coins"]["Value"], kCoinsBefore) << "a loss pays nothing";
}

} // namespace
} // namespace integration
