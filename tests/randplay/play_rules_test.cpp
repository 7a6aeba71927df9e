// The rules random play checks do catch what they are about: each case breaks one in a running
// session and expects the rule's message (or none, for what the game may do).

#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "play_rules.hpp"
#include "session.hpp"
#include "tests/support/source_assets.hpp"
#include "tests/support/temp_folder.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace randplay {
namespace {

// One way to break a rule, or to come close without breaking it. The name becomes the last part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct RuleCase {
    const char* name;
    // Done to the session and told to the rules between two frames' checks.
    std::function<void(engine::Runtime&, PlayRules&)> act;
    const char* broken; // the start of the message; empty when nothing is broken
};

// A reference into the running session's saved record, so a change made through it is what the
// next AfterFrame reads. It needs the session from SetUp.
game::GameData& Game() {
    return game::SLS::Data()->Game;
}
// Builds an object of the shape OnTrace looks for; the arguments should be an array, since
// FirstArg ignores anything else.
engine::Trace::Record Event(const char* name, engine::Trace::Record args) {
    return {{"type", "event"}, {"name", name}, {"args", std::move(args)}};
}
engine::Trace::Record Rewarded() {
    return {{"type", "ad"}, {"notify", "rewarded"}};
}

class PlayRulesCatch : public support::TempFolderTest,
                       public ::testing::WithParamInterface<RuleCase> {
  protected:
    PlayRulesCatch() : TempFolderTest("suitup_rules") {}
    // Starts a headless session with its profile inside the test's own folder, so one case's saved
    // record cannot reach another.
    void SetUp() override {
        TempFolderTest::SetUp();
        support::UseSourceAssets();
        app::RunOptions options;
        options.headless = true;
        options.profile = folder() / "profile";
        auto made = app::Session::Create(options, false);
        // A failed assertion here ends SetUp before std::get could throw on the other alternative,
        // and GoogleTest then skips the test's body.
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<app::Session>>(made));
        session = std::move(std::get<std::unique_ptr<app::Session>>(made));
        session->runtime().Run(3); // the saved record is read, the first level starts
    }

    std::unique_ptr<app::Session> session;
};

TEST_P(PlayRulesCatch, OneBrokenRuleAndItsMessage) {
    engine::Runtime& rt = session->runtime();
    // Made after the session's first frames, so it has heard no events from them: no videos
    // watched, no level ended, no knockout allowed.
    PlayRules rules;
    // This first check stores the coins, upgrades and level that the case then changes. Without it
    // there would be no earlier record to compare with, and a skipped level or an unpaid reward
    // would pass unnoticed.
    ASSERT_EQ(rules.AfterFrame(rt), "");
    GetParam().act(rt, rules);
    // The game runs a real frame between the change and the check, so the changed value is judged
    // as the game leaves it.
    rt.Step();
    const std::string broken = rules.AfterFrame(rt);
    // Every string starts with the empty one, so the cases that expect no message need an exact
    // comparison.
    if (std::string(GetParam().broken).empty())
        EXPECT_EQ(broken, "");
    else
        EXPECT_TRUE(broken.starts_with(GetParam().broken)) << broken;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlayRulesCatch,
    ::testing::Values(
        RuleCase{"NegativeCoins", [](auto&, auto&) { Game().Coins.Value(-5); }, "the coins are -5"},
        RuleCase{"LevelSkipped", [](auto&, auto&) { Game().Level.Value(2); },
                 "the level number went from 0 to 2"},
        RuleCase{"LevelUpWithoutTheWinScreen", [](auto&, auto&) { Game().Level.Value(1); },
                 "the level number rose to 1 without a win screen closing"},
        RuleCase{"SlowMotionOutsideTheKnockout",
                 [](engine::Runtime& rt, auto&) { rt.time().SetTimeScale(0.666f); },
                 "the time scale is 0.666 outside the knockout"},
        RuleCase{"SlowMotionAfterTheFinish",
                 [](engine::Runtime& rt, PlayRules& rules) {
                     // The finish allows a changed time scale until a launch or a newly loaded
                     // level, so 0.666 passes here though it fails in the case before.
                     rules.OnTrace(Event("OnFinish", nlohmann::json::array()));
                     rt.time().SetTimeScale(0.666f);
                 },
                 ""},
        RuleCase{"TwoEndsOfOneLevel",
                 [](auto&, PlayRules& rules) {
                     // No OnLevelStart comes between the two, so the count reaches 2. The message
                     // is made while the trace is told and waits for the next AfterFrame.
                     rules.OnTrace(Event("OnLevelEnd", {true}));
                     rules.OnTrace(Event("OnLevelEnd", {false}));
                 },
                 "OnLevelEnd 2 times in one level"},
        RuleCase{"CoinsWithoutAVideo", [](auto&, auto&) { Game().Coins.Value(100); },
                 "1 rewards credited for 0 rewarded videos"},
        RuleCase{"CoinsByTheCloseButton",
                 [](auto&, PlayRules& rules) {
                     // The click must be told before the check: it marks this frame's coins as
                     // earned without a video, leaving 0 rewards against 0 videos.
                     rules.OnClick("closeWithoutRewardButton");
                     Game().Coins.Value(100);
                 },
                 ""},
        RuleCase{"CoinsForAWatchedVideo",
                 [](auto&, PlayRules& rules) {
                     // One video and one rise in coins: 1 reward is not more than 1, so nothing
                     // breaks.
                     rules.OnTrace(Rewarded());
                     Game().Coins.Value(100);
                 },
                 ""},
        RuleCase{"AVideoPaidTwice",
                 [](engine::Runtime& rt, PlayRules& rules) {
                     rules.OnTrace(Rewarded());
                     Game().Coins.Value(100);
                     // Checking between the two payments makes them separate rises. In a single
                     // frame, going straight to 200 coins would count as one reward.
                     rt.Step();
                     EXPECT_EQ(rules.AfterFrame(rt), "");
                     Game().Coins.Value(200);
                 },
                 "2 rewards credited for 1 rewarded videos"},
        RuleCase{"TheFreeFirstUpgrade",
                 [](auto&, auto&) {
                     // Flag and level change in the same frame, so the record before still has the
                     // flag unset and the upgrade passes as the free one.
                     Game().iIsFirstUpgrade.Value(true);
                     Game().SpeedUpgradeLVL.Value(1);
                 },
                 ""},
        RuleCase{"AnUpgradeNeitherBoughtNorWatched",
                 [](engine::Runtime& rt, PlayRules& rules) {
                     Game().iIsFirstUpgrade.Value(true);
                     Game().SpeedUpgradeLVL.Value(1);
                     // This frame puts the taken free upgrade into the remembered record. The next
                     // one raises the levels from 1 to 2 with no coins spent, which counts as a
                     // video's reward with none watched.
                     rt.Step();
                     EXPECT_EQ(rules.AfterFrame(rt), "");
                     Game().IncomeUpgradeLVL.Value(1);
                 },
                 "1 rewards credited for 0 rewarded videos"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace randplay
