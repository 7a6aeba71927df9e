// The rewarded-video front: when the handler runs, what it logs for each notification, and its
// subscriptions as it is enabled and disabled.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/services/AdController.hpp"
#include "tests/game/support/fake_services.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

using test::FakeAds;

// The order of the members matters. The component works on ads and console, so both are declared
// before the runtime: they exist when the component is added and are destroyed only after the
// runtime is gone.
struct AdWorld {
    FakeAds ads;
    engine::LogConsole console{64};
    engine::Runtime rt;
    engine::GameObject& object = rt.CreateObject("AdController");
    game::AdController& ad = object.AddComponent<game::AdController>(ads, console);
    int granted = 0;

    // The handler holds a pointer to this world, so the world has to stay where it is while a
    // request is open. The counter goes up once for each run of the handler.
    void Request() {
        ad.ShowRewardedVideo([this] { ++granted; }, "coins");
    }
};

// One sequence of notifications and the number of times the handler must have run by its end.
struct FlowCase {
    const char* name;
    std::function<void(FakeAds&)> notifications; // after the request
    int granted;
};

class RewardedFlow : public ::testing::TestWithParam<FlowCase> {};

// Each case gets a fresh world and one request, and the count of show calls confirms that the
// request reached the ads. The result then rests on two steps: Rewarded credits the open request
// without running anything, and the Closed after it runs the handler and ends the request.
TEST_P(RewardedFlow, HandlerRunsOnlyAfterRewardedThenClosed) {
    AdWorld w;
    w.Request();
    EXPECT_EQ(w.ads.Count("ShowRewardedVideo"), 1);
    GetParam().notifications(w.ads);
    EXPECT_EQ(w.granted, GetParam().granted);
}

// The function at the end names each instance after its case, so a failure report shows which flow
// broke. The names must be unique within the suite and keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Flows, RewardedFlow,
    ::testing::Values(FlowCase{"WatchedToTheEnd",
                               [](FakeAds& a) {
                                   a.Started();
                                   a.Ended();
                                   a.Rewarded();
                                   a.Closed();
                               },
                               1},
                      FlowCase{"RewardedThenClosed",
                               [](FakeAds& a) {
                                   // Started and Ended are left out here and the handler still
                                   // runs once, so neither has a part in granting.
                                   a.Rewarded();
                                   a.Closed();
                               },
                               1},
                      FlowCase{"ClosedEarly",
                               [](FakeAds& a) {
                                   // The video ends without a Rewarded, so Closed finds no credit
                                   // and drops the request.
                                   a.Started();
                                   a.Closed();
                               },
                               0},
                      FlowCase{"RewardedNeverClosed", [](FakeAds& a) { a.Rewarded(); }, 0},
                      FlowCase{"TwoClosesAfterOneReward",
                               [](FakeAds& a) {
                                   // The first Closed runs the handler and lets go of it, so the
                                   // second finds nothing to run: the count goes 0, 1, 1 over the
                                   // three notifications.
                                   a.Rewarded();
                                   a.Closed();
                                   a.Closed();
                               },
                               1},
                      FlowCase{"RewardAfterTheClose",
                               [](FakeAds& a) {
                                   // The order decides: Closed has already ended the request, so
                                   // the Rewarded after it has nothing to credit.
                                   a.Closed();
                                   a.Rewarded();
                               },
                               0},
                      FlowCase{"ShowFailed", [](FakeAds& a) { a.ShowFailed("509"); }, 0},
                      // A request ends with its video: a later video shown by anyone else
                      // credits nothing to it.
                      FlowCase{"ClosedEarlyThenAnotherVideoWatched",
                               [](FakeAds& a) {
                                   // The first Closed ends the request unpaid. The next two
                                   // notifications are a complete paying sequence and would bring
                                   // the count to 1 if the handler were still held.
                                   a.Closed();
                                   a.Rewarded();
                                   a.Closed();
                               },
                               0},
                      FlowCase{"ShowFailedThenAnotherVideoWatched",
                               [](FakeAds& a) {
                                   // ShowFailed ends the request as Closed does, so the same
                                   // paying sequence again leaves the count at 0.
                                   a.ShowFailed("509");
                                   a.Rewarded();
                                   a.Closed();
                               },
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdController, NoVideoAvailableLogsShowVideoAndKeepsNothing) {
    AdWorld w;
    w.ads.available = false;
    w.Request();
    // An assertion, not an expectation, because the next check reads entry 0 and must not run on
    // an empty list.
    ASSERT_EQ(w.console.Entries().size(), 1u);
    EXPECT_EQ(w.console.Entries()[0],
              (engine::ConsoleEntry{"ShowVideo", "Kestrune.Agent.isRewardedVideoAvailable - False",
                                    "RewardedVideo", engine::ConsoleColor::Blue}));
    EXPECT_EQ(w.ads.Count("ShowRewardedVideo"), 0);
    // A full paying sequence is sent although no video was shown: a handler kept from the refused
    // request would make the count 1.
    w.ads.Rewarded();
    w.ads.Closed();
    EXPECT_EQ(w.granted, 0);
}

TEST(AdController, LaterRequestReplacesTheHandler) {
    AdWorld w;
    int second = 0;
    w.Request();
    // This request comes while the first is still open and takes its place. The single reward then
    // goes to the newer handler alone, not to both.
    w.ad.ShowRewardedVideo([&] { ++second; }, "upgrade");
    w.ads.Rewarded();
    w.ads.Closed();
    EXPECT_EQ(w.granted, 0);
    EXPECT_EQ(second, 1);
}

// The title and message one notification must write. The category and the colour are the same for
// every case, so the test itself supplies them.
struct LogCase {
    const char* name;
    std::function<void(FakeAds&)> notify;
    const char* title;
    const char* message;
};

class NotificationLog : public ::testing::TestWithParam<LogCase> {};

// No request is made before the notification, so the entry must be written whether or not a video
// was asked for. Exactly one entry is allowed, which also rules out a handler subscribed twice.
TEST_P(NotificationLog, EachNotificationWritesOneBlueEntry) {
    AdWorld w;
    GetParam().notify(w.ads);
    ASSERT_EQ(w.console.Entries().size(), 1u);
    EXPECT_EQ(w.console.Entries()[0],
              (engine::ConsoleEntry{GetParam().title, GetParam().message, "RewardedVideo",
                                    engine::ConsoleColor::Blue}));
}

// Messages are compared whole, so the capital letter in True and False and the two spaces before
// the failure code are part of what has to stay.
INSTANTIATE_TEST_SUITE_P(
    Notifications, NotificationLog,
    ::testing::Values(LogCase{"AvailableTrue", [](FakeAds& a) { a.Availability(true); },
                              "RewardedVideoAvailabilityChangedEvent",
                              "I got RewardedVideoAvailabilityChangedEvent, value = True"},
                      LogCase{"AvailableFalse", [](FakeAds& a) { a.Availability(false); },
                              "RewardedVideoAvailabilityChangedEvent",
                              "I got RewardedVideoAvailabilityChangedEvent, value = False"},
                      LogCase{"Rewarded", [](FakeAds& a) { a.Rewarded(); },
                              "RewardedVideoAdRewardedEvent", "I got RewardedVideoAdRewardedEvent"},
                      LogCase{"Closed", [](FakeAds& a) { a.Closed(); },
                              "RewardedVideoAdClosedEvent", "I got RewardedVideoAdClosedEvent"},
                      LogCase{"Started", [](FakeAds& a) { a.Started(); },
                              "RewardedVideoAdStartedEvent", "I got RewardedVideoAdStartedEvent"},
                      LogCase{"Ended", [](FakeAds& a) { a.Ended(); }, "RewardedVideoAdEndedEvent",
                              "I got RewardedVideoAdEndedEvent"},
                      LogCase{"ShowFailed", [](FakeAds& a) { a.ShowFailed("509"); },
                              "RewardedVideoAdShowFailedEvent",
                              "I got RewardedVideoAdShowFailedEvent, code :  509"},
                      LogCase{"Clicked", [](FakeAds& a) { a.Clicked("banner"); },
                              "RewardedVideoAdClickedEvent",
                              "I got RewardedVideoAdClickedEvent, name = banner"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdController, SubscribedOncePerNotificationWhileEnabledOnly) {
    AdWorld w;
    // One subscriber count for each of the seven notifications the controller listens to. A
    // notification added to the controller needs its count here and the 7 below raised.
    const auto counts = [&] {
        return std::vector<std::size_t>{w.ads.rewardedVideoAvailabilityChanged.Count(),
                                        w.ads.rewardedVideoStarted.Count(),
                                        w.ads.rewardedVideoEnded.Count(),
                                        w.ads.rewardedVideoRewarded.Count(),
                                        w.ads.rewardedVideoClosed.Count(),
                                        w.ads.rewardedVideoShowFailed.Count(),
                                        w.ads.rewardedVideoClicked.Count()};
    };
    // Going round three times brings out what one switch could hide: a subscription left behind by
    // disabling, or one added twice by enabling, shows as a count other than 0 or 1.
    for (int i = 0; i < 3; ++i) {
        // The parentheses matter: this is seven elements of value 1, while braces would make a
        // list of the two numbers 7 and 1.
        EXPECT_EQ(counts(), std::vector<std::size_t>(7, 1));
        w.ad.SetEnabled(false);
        EXPECT_EQ(counts(), std::vector<std::size_t>(7, 0));
        w.ad.SetEnabled(true);
    }
    // The last round left the component enabled, so here the inactive object alone must take the
    // subscriptions away.
    w.object.SetActive(false);
    EXPECT_EQ(counts(), std::vector<std::size_t>(7, 0));
}

TEST(AdController, BannerCallsPassThrough) {
    AdWorld w;
    w.ad.ShowBanner();
    w.ad.HideBanner();
    // The whole list is compared, so the order of the calls is checked and also that creating the
    // component sent no request of its own.
    EXPECT_EQ(w.ads.requests, (std::vector<std::string>{"ShowBanner", "HideBanner"}));
    EXPECT_TRUE(w.ad.IsRewardedVideoAvailable());
}

TEST(AdController, IsTheSingleInstance) {
    AdWorld w;
    EXPECT_EQ(game::AdController::Instance(), &w.ad);
}

} // namespace
