// The upgrade panel: the free first level-up, paying with coins, the rewarded-video offer when
// the coins fall short, the doubling prices, and what the panel shows as it is refreshed,
// hidden and shown.

#include "game/core/GameC.hpp"
#include "game/meta/MetaWidgets.hpp"
#include "game/save/SaveDocument.hpp"
#include "panel_world.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

using test::PanelWorld;

void FirstTaken(game::GameData& g, int coins) {
    g.iIsFirstUpgrade.Value(true);
    g.Coins.Value(coins);
}

TEST(UpgradePanel, ANewGameShowsLevel0AndAFreeFirstLevelUpWithoutAVideo) {
    PanelWorld p({}, /*videos=*/false); // offline: the free level-up needs no video
    for (const auto& shown : {p.Speed(), p.Strength(), p.Income()}) {
        EXPECT_EQ(shown.level, "Level 0");
        EXPECT_EQ(shown.price, "Free");
        EXPECT_TRUE(shown.interactable);
        EXPECT_FALSE(shown.iconDrawn); // no pay icon before the free level-up
        EXPECT_NEAR(shown.priceOffCentre, 0.0f, 0.5f) << "without an icon, in the middle";
    }
}

struct FirstCase {
    const char* button;
    std::function<game::StoredValue<int>&(game::GameData&)> level, price;
};

class FirstLevelUp : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstLevelUp, WhicheverUpgradeItIsCostsNothingAndDoublesItsPrice) {
    PanelWorld p([](game::GameData& g) { g.Coins.Value(5); });
    ASSERT_TRUE(p.Click(GetParam().button));
    EXPECT_EQ(GetParam().level(p.saved()).Value(), 1);
    EXPECT_EQ(GetParam().price(p.saved()).Value(), 20);
    EXPECT_TRUE(p.saved().iIsFirstUpgrade.Value());
    EXPECT_EQ(p.saved().Coins.Value(), 5);
    EXPECT_EQ(p.w.fakes.ads.Count("ShowRewardedVideo"), 0);
    // From now on the pay icons are drawn, and the other two upgrades cost their price.
    for (const auto& shown : {p.Speed(), p.Strength(), p.Income()})
        EXPECT_TRUE(shown.iconDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FirstLevelUp,
    ::testing::Values(
        FirstCase{"SpeedButton", [](game::GameData& g) -> auto& { return g.SpeedUpgradeLVL;
} // namespace
, [](game::GameData& g) -> auto& {
    return g.SpeedUpgradeSum;
}
}
, FirstCase{"StrengthButton", [](game::GameData& g) -> auto& {return g.StrenghtsUpgradeLVL;
}
, [](game::GameData& g) -> auto& {
    return g.StrenghtsUpgradeSum;
}
}
, FirstCase{"IncomeButton", [](game::GameData& g) -> auto& {return g.IncomeUpgradeLVL;
}
, [](game::GameData& g) -> auto& {
    return g.IncomeUpgradeSum;
}
}),
    [](const auto& info) {
    return std::string(info.param.button); });

TEST(UpgradePanel, CoinsExactlyCoveringThePricePayForTheLevelUp) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 10); });
    EXPECT_EQ(p.Speed().price, "10");
    EXPECT_EQ(p.Speed().icon, game::meta_ui::CurrencySprite());
    // The price is paid in coins: its icon is the coin counter's picture, beside the price.
    EXPECT_EQ(p.Speed().icon, game::ui_kit::CoinPicture());
    EXPECT_GT(p.Speed().priceOffCentre, 5.0f);
    ASSERT_TRUE(p.Click("SpeedButton"));
    EXPECT_EQ(p.saved().Coins.Value(), 0);
    EXPECT_EQ(p.saved().SpeedUpgradeLVL.Value(), 1);
    EXPECT_EQ(p.saved().SpeedUpgradeSum.Value(), 20);
    EXPECT_EQ(p.Speed().level, "Level 1");
    // Now 0 coins: each upgrade offers a video.
    EXPECT_EQ(p.Speed().icon, game::meta_ui::VideoSprite());
    EXPECT_EQ(p.w.fakes.ads.Count("ShowRewardedVideo"), 0);
}

TEST(UpgradePanel, APaidLevelUpIsWrittenWholeInOneWrite) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 30); });
    p.w.rt.Run(90); // past the throttle window of the setup
    const auto writes = [&] {
        return std::count_if(p.w.trace.begin(), p.w.trace.end(),
                             [](const auto& r) { return r["type"] == "save"; });
    };
    const auto before = writes();
    ASSERT_TRUE(p.Click("StrengthButton"));
    // The coins, the level and the next price reach the store together, at once: a process
    // killed right after holds all three, never the coins paid without the level.
    EXPECT_EQ(writes(), before + 1);
    const auto stored = game::SaveDocument::Parse(p.w.fakes.profile.prefs().GetString("Data"));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->Game.Coins.Value(), 20);
    EXPECT_EQ(stored.data->Game.StrenghtsUpgradeLVL.Value(), 1);
    EXPECT_EQ(stored.data->Game.StrenghtsUpgradeSum.Value(), 20);
}

TEST(UpgradePanel, OneCoinShortOffersAVideoOnceOneIsAvailableAndItsRewardLevelsUp) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 9); }, /*videos=*/false);
    EXPECT_EQ(p.Strength().price, "No ADS");
    EXPECT_FALSE(p.Strength().interactable);
    EXPECT_EQ(p.Strength().icon, game::meta_ui::VideoSprite());
    EXPECT_FALSE(p.Click("StrengthButton"));

    p.w.fakes.ads.available = true;
    p.w.rt.Step();
    EXPECT_EQ(p.Strength().price, "Free");
    ASSERT_TRUE(p.Click("StrengthButton"));
    EXPECT_EQ(p.w.fakes.ads.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(p.saved().StrenghtsUpgradeLVL.Value(), 0); // nothing before the reward
    p.WatchVideo();
    EXPECT_EQ(p.saved().StrenghtsUpgradeLVL.Value(), 1);
    EXPECT_EQ(p.saved().StrenghtsUpgradeSum.Value(), 20);
    EXPECT_EQ(p.saved().Coins.Value(), 9);
    EXPECT_EQ(p.Strength().level, "Level 1");
}

TEST(UpgradePanel, AVideoClosedEarlyOrAnotherFeaturesRewardLevelsNothingUp) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 0); });
    p.w.rt.Step();
    ASSERT_TRUE(p.Click("IncomeButton"));
    p.w.fakes.ads.Closed(); // closed before its reward
    p.w.rt.Step();
    p.WatchVideo(); // a video nobody asked this panel for
    EXPECT_EQ(p.saved().IncomeUpgradeLVL.Value(), 0);
    EXPECT_EQ(p.saved().IncomeUpgradeSum.Value(), 10);
}

TEST(UpgradePanel, PricesDoubleWithEveryLevelUpAndStopAtTheLargestInt) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 0); });
    std::int64_t expected = 10;
    for (int n = 1; n <= 30; ++n) {
        p.w.rt.Step(); // the waiting routine sees the video
        ASSERT_TRUE(p.Click("SpeedButton")) << n;
        p.WatchVideo();
        expected = std::min<std::int64_t>(expected * 2, INT_MAX);
        ASSERT_EQ(p.saved().SpeedUpgradeSum.Value(), expected) << "after " << n << " level-ups";
        ASSERT_EQ(p.saved().SpeedUpgradeLVL.Value(), n);
    }
    EXPECT_EQ(p.saved().SpeedUpgradeSum.Value(), INT_MAX); // reached at the 28th
}

TEST(UpgradePanel, ARefreshWithEnoughCoinsEndsTheVideoOfferForGood) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 0); }, /*videos=*/false);
    ASSERT_EQ(p.Income().price, "No ADS");
    p.saved().Coins.Value(100);
    game::GameC::Instance()->RestartLevel(); // the next level start refreshes the panel
    p.w.rt.Step();
    EXPECT_EQ(p.Income().price, "10");
    EXPECT_TRUE(p.Income().interactable);
    p.w.fakes.ads.available = true; // the earlier wait would now have written "Free"
    p.w.rt.Run(3);
    EXPECT_EQ(p.Income().price, "10");
    ASSERT_TRUE(p.Click("IncomeButton"));
    EXPECT_EQ(p.saved().Coins.Value(), 90);
}

TEST(UpgradePanel, APanelShownAgainOffersTheVideoThatArrivedWhileItWasHidden) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 0); }, /*videos=*/false);
    p.upgrades.SetActive(false); // hidden: its waiting routines end
    p.w.fakes.ads.available = true;
    p.w.rt.Run(3);
    p.upgrades.SetActive(true);
    p.w.rt.Step();
    EXPECT_EQ(p.Speed().price, "Free");
    EXPECT_TRUE(p.Speed().interactable);
}

TEST(UpgradePanel, ARewardArrivingAfterThePanelIsGoneGrantsNothing) {
    PanelWorld p([](game::GameData& g) { FirstTaken(g, 0); });
    p.w.rt.Step();
    ASSERT_TRUE(p.Click("SpeedButton"));
    p.w.rt.Destroy(p.upgrades);
    p.w.rt.Step();
    p.WatchVideo();
    EXPECT_EQ(p.saved().SpeedUpgradeLVL.Value(), 0);
}

TEST(UpgradePanel, ASavedPriceBelowOneIsReadAsTheFirstPrice) {
    PanelWorld p([](game::GameData& g) {
        FirstTaken(g, 100);
        g.SpeedUpgradeSum.Value(INT_MIN);
    });
    EXPECT_EQ(p.Speed().price, "10");
    ASSERT_TRUE(p.Click("SpeedButton"));
    EXPECT_EQ(p.saved().Coins.Value(), 90);
    EXPECT_EQ(p.saved().SpeedUpgradeSum.Value(), 20);
}

} // namespace
