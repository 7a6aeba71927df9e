// The progression runs through the real program: the store opened from the HUD with coins, a
// skin bought and the store left; the upgrade panel's free first level-up, a paid one, and a
// third the coins do not cover, all through the HUD's StoreButton and upgrade panel.

#include "suitup_process.hpp"

namespace integration {
namespace {

using nlohmann::json;

// The helpers share one profile: SaveRecord fills it before a play, Play runs a script on it, and
// Saved reads what the play left. Coins and upgrades therefore carry over from one Play to the
// next within a test.
class Progression : public SuitupTest {
  protected:
    // Sets the profile's saved record (missing keys keep their defaults).
    void SaveRecord(const json& game) {
        const auto set =
            Run({"prefs", "--profile", "profile", "--set", "Data=" + json{{"Game", game}}.dump()});
        ASSERT_EQ(set.status, 0) << set.output;
    }
    json Saved() {
        const auto get = Run({"prefs", "--profile", "profile", "--get", "Data"});
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns one.
        EXPECT_EQ(get.status, 0) << get.output;
        return json::parse(get.output)["Game"];
    }
    // The exit status is left to the caller, since one test expects a run to fail.
    Finished Play(const std::string& script, std::vector<std::string> more = {}) {
        WriteFile(dir / "script.txt", script);
        std::vector<std::string> args{"--headless", "--profile", "profile",    "--script",
                                      "script.txt", "--trace",   "trace.jsonl"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
    // Counts the trace records that hold every key of the pattern with an equal value; other keys
    // in a record are ignored. Reads the trace of the run made last.
    int Count(const json& pattern) {
        int n = 0;
        for (const auto& r : Records("trace.jsonl")) {
            bool match = true;
            for (const auto& [key, value] : pattern.items())
                match = match && r.contains(key) && r[key] == value;
            n += match ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Progression, FromLevel3TheStoreSellsTheDiamondSkinAndLeavingRestartsTheLevel) {
    // Saved levels count from 0, so 2 is level 3.
    SaveRecord({{"Level", {{"Value", 2}}}, {"Coins", {{"Value", 250}}}});
    // The script waits for the platform to finish turning before each further click in the store.
    const auto run = Play("until OnLevelLoaded 10\n"
                          "wait 1\n"
                          "click StoreButton\n"
                          "until OnPlatformEndRotate 10\n"
                          "frames 2\n"
                          "click SelectDiamondButton\n"
                          "until OnPlatformEndRotate 5\n"
                          "frames 2\n"
                          "click DiamondsButton\n"
                          "until OnPlatformEndRotate 5\n"
                          "frames 2\n"
                          "click QuitButton\n"
                          "until OnLevelLoaded 10\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count({{"type", "event"}, {"name", "OnLoadStore"}}), 1);
    EXPECT_EQ(Count({{"type", "event"}, {"name", "OnRestart"}}), 1);
    // Two starts of the same level: one when the game loads, one after the store is left.
    EXPECT_EQ(Count({{"type", "event"}, {"name", "OnLevelStart"}, {"args", {2}}}), 2);
    // Only turns that end with 120 are counted, though the script waits for three turns.
    EXPECT_EQ(Count({{"type", "event"}, {"name", "OnPlatformEndRotate"}, {"args", {120.0}}}), 2);
    const json game = Saved();
    EXPECT_EQ(game["Level"]["Value"], 2);
    // The skin costs 200: 250 coins before, 50 after.
    EXPECT_EQ(game["Coins"]["Value"], 50);
    EXPECT_EQ(game["DuskrenData"]["Value"]["IsDiamondSkinAvailable"], true);
    EXPECT_EQ(game["DuskrenData"]["Value"]["SkinUsedByNow"], 1);
}

TEST_F(Progression, FromLevel2TheFirstUpgradeIsFreeTheSecondIsPaidAndTheThirdIsOutOfReach) {
    // Ten coins pay for exactly one upgrade. The speed upgrade is free and leaves 10, and the
    // strength upgrade takes them and leaves 0. Had the first been charged, the second would have
    // been out of reach.
    SaveRecord({{"Level", {{"Value", 1}}}, {"Coins", {{"Value", 10}}}});
    // With fill=never no video can stand in for coins, so the coins alone decide which buttons
    // work.
    const auto two = Play("until OnLevelLoaded 10\n"
                          "wait 0.5\n"
                          "click SpeedButton\n"
                          "frames 2\n"
                          "click StrengthButton\n"
                          "frames 2\n",
                          {"--ads", "fill=never"});
    ASSERT_EQ(two.status, 0) << two.output;
    json game = Saved();
    EXPECT_EQ(game["iIsFirstUpgrade"]["Value"], true);
    EXPECT_EQ(game["SpeedUpgradeLVL"]["Value"], 1);
    // Each upgrade bought raises its own sum from 10 to 20, the free one too.
    EXPECT_EQ(game["SpeedUpgradeSum"]["Value"], 20);
    EXPECT_EQ(game["StrenghtsUpgradeLVL"]["Value"], 1);
    EXPECT_EQ(game["StrenghtsUpgradeSum"]["Value"], 20);
    EXPECT_EQ(game["Coins"]["Value"], 0);

    // With no coins and no video the third upgrade cannot be pressed.
    const auto third = Play("until OnLevelLoaded 10\n"
                            "wait 0.5\n"
                            "click IncomeButton\n",
                            {"--ads", "fill=never"});
    // Clicking a button that cannot be pressed fails the script, so status 1 is the expected
    // result here.
    EXPECT_EQ(third.status, 1) << third.output;
    EXPECT_NE(third.output.find("'IncomeButton' is not interactable"), std::string::npos)
        << third.output;
    game = Saved();
    // The refused click saved nothing: the level is still 0 and the sum still at its starting 10.
    EXPECT_EQ(game["IncomeUpgradeLVL"]["Value"], 0);
    EXPECT_EQ(game["IncomeUpgradeSum"]["Value"], 10);
}

} // namespace
} // namespace integration
