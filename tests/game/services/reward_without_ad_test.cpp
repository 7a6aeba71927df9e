// Leaving the win screen without a video: the reward is credited and saved at once, and an
// interstitial is shown, even for a reward of nothing.

#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/RewardWithoutAd.hpp"
#include "tests/game/support/main_world.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

class RewardWithoutAd : public ::testing::TestWithParam<int> {};

TEST_P(RewardWithoutAd, CreditsSavesAndShowsAnInterstitial) {
    test::MainWorld w;
    w.rt.Run(2);
    // Fetched from the main scene rather than built here, so the test runs the component with the
    // services the scene gave it.
    auto* reward = w.rt.Find("Services")->GetComponent<game::RewardWithoutAd>();
    ASSERT_NE(reward, nullptr);
    game::SLS::Data()->Game.Coins.Value(40);
    w.rt.Run(3); // inside the throttle window: only an immediate save reaches storage now
    game::GameC::Instance()->EndValueDiamandsPerLevel = GetParam();
    // The trace goes back to the start of the world and may already hold saves, so only the
    // difference across GetReward counts: exactly one more, also for a reward of 0.
    const auto saves = std::count_if(w.trace.begin(), w.trace.end(),
                                     [](const auto& r) { return r["type"] == "save"; });
    reward->GetReward();
    EXPECT_EQ(std::count_if(w.trace.begin(), w.trace.end(),
                            [](const auto& r) { return r["type"] == "save"; }),
              saves + 1);
    // Reads the text in the preference store instead of the live data. No frame has run since
    // GetReward, so a save put off to a later frame would not be here yet.
    const auto stored = game::SaveDocument::Parse(w.fakes.profile.prefs().GetString("Data"));
    ASSERT_TRUE(stored.data);
    // The balance was 40, so the two cases store 40 and 65.
    EXPECT_EQ(stored.data->Game.Coins.Value(), 40 + GetParam());
    EXPECT_EQ(w.fakes.ads.requests.back(), "ShowInterstitial");
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardWithoutAd, ::testing::Values(0, 25));

// The balance starts 10 below the largest int and the reward is 25, so a plain sum would pass the
// limit by 15 and overflow, which is undefined for a signed int. Both the live balance and the
// saved one must stop at kMax.
TEST(RewardWithoutAdAtTheLimit, TheBalanceStopsAtTheLargestInt) {
    test::MainWorld w;
    w.rt.Run(2);
    constexpr int kMax = std::numeric_limits<int>::max();
    game::SLS::Data()->Game.Coins.Value(kMax - 10);
    game::GameC::Instance()->EndValueDiamandsPerLevel = 25;
    w.rt.Find("Services")->GetComponent<game::RewardWithoutAd>()->GetReward();
    EXPECT_EQ(game::SLS::Data()->Game.Coins.Value(), kMax);
    const auto stored = game::SaveDocument::Parse(w.fakes.profile.prefs().GetString("Data"));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->Game.Coins.Value(), kMax);
}

} // namespace
