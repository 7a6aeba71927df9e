// The first level's battle played through the real program, headless, from scripts: won by
// taps (the final punch, the zone's multiplier set before LevelEnd(true)) and lost without taps
// (the enemy's punches, LevelEnd(false)), each ending once with one analytics event.

#include "suitup_process.hpp"

#include <algorithm>

namespace integration {
namespace {

using nlohmann::json;

class FirstLevelBattle : public SuitupTest {
  protected:
    std::vector<json> Play(const std::string& script) {
        const auto path =
            std::filesystem::path(SUITUP_SOURCE_DIR) / "tests" / "integration" / script;
        const auto run = Run({"--headless", "--profile", "profile", "--script", path.string(),
                              "--trace", "trace.jsonl"});
        EXPECT_EQ(run.status, 0) << run.output;
        return Records("trace.jsonl");
    }
    static std::vector<json> Events(const std::vector<json>& records, const std::string& name) {
        std::vector<json> out;
        std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                     [&](const json& r) { return r["type"] == "event" && r["name"] == name; });
        return out;
    }
    static std::vector<json> Analytics(const std::vector<json>& records, const std::string& s) {
        std::vector<json> out;
        std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                     [&](const json& r) { return r["type"] == "analytics" && r["status"] == s; });
        return out;
    }
    static std::size_t IndexOf(const std::vector<json>& records, const std::string& name) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i]["type"] == "event" && records[i]["name"] == name) return i;
        return records.size();
    }
};

TEST_F(FirstLevelBattle, WonByTapsTheEnemyIsKnockedOutAndLandsInAZone) {
    const auto records = Play("first_level_won.txt");
    ASSERT_EQ(Events(records, "OnFinish").size(), 1u);
    const auto end = Events(records, "OnLevelEnd");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end.front()["args"], json::array({true}));
    EXPECT_GE(Events(records, "OnPlayerInputPunch").size(), 3u);
    EXPECT_GE(Events(records, "OnFinalPunch").size(), 1u);
    // Five points, one a punch moment and the final punch's own: the enemy's bar down to 0.
    const auto bar = Events(records, "OnUpdateEnemyUI");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front()["args"], json::array({5, 5}));
    EXPECT_EQ(bar.back()["args"], json::array({0, 5}));
    // The landing's multiplier is one of the level's zones', set before the win.
    const auto landed = Events(records, "OnEnemyLanded");
    ASSERT_EQ(landed.size(), 1u);
    const int multiplier = landed.front()["args"][0];
    EXPECT_TRUE(multiplier == 2 || multiplier == 3 || multiplier == 4 || multiplier == 5 ||
                multiplier == 6 || multiplier == 8 || multiplier == 10)
        << multiplier;
    EXPECT_LT(IndexOf(records, "OnEnemyLanded"), IndexOf(records, "OnLevelEnd"));
    EXPECT_EQ(landed.front()["frame"], end.front()["frame"]);
    EXPECT_TRUE(Events(records, "OnEnemyPunch").size() < 5u) << "the hero still stands";
    EXPECT_EQ(Analytics(records, "complete").size(), 1u);
    EXPECT_EQ(Analytics(records, "fail").size(), 0u);
}

TEST_F(FirstLevelBattle, LostWithoutTapsAfterFiveEnemyHits) {
    const auto records = Play("first_level_lost.txt");
    ASSERT_EQ(Events(records, "OnFinish").size(), 1u);
    const auto end = Events(records, "OnLevelEnd");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end.front()["args"], json::array({false}));
    EXPECT_EQ(Events(records, "OnPlayerInputPunch").size(), 0u);
    EXPECT_EQ(Events(records, "OnPunch").size(), 0u);
    const auto hits = Events(records, "OnEnemyPunch");
    ASSERT_EQ(hits.size(), 5u);
    // The first lands delayToPunch + delayToInvokePunch after the battle starts, then every 1.6 s.
    EXPECT_NEAR(hits.front()["t"].get<double>() -
                    Events(records, "OnFinish").front()["t"].get<double>(),
                1.6 + 0.45, 0.02);
    EXPECT_EQ(end.front()["frame"], hits.back()["frame"]) << "in the same call as the last hit";
    EXPECT_EQ(Events(records, "OnPlayerDeath").size() >= 1u, true);
    EXPECT_EQ(Analytics(records, "fail").size(), 1u);
    EXPECT_EQ(Analytics(records, "complete").size(), 0u);
}

} // namespace
} // namespace integration
