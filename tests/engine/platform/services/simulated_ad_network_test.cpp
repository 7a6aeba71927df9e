/*
 * Drives SimulatedAdNetwork frame by frame and checks what it reports, when, and in which order.
 * The fixture installs a network in Services, subscribes to its notifications and stores each with
 * its frame number, so tests compare both names and timing. Requests such as ShowRewardedVideo
 * change the overlay at once, while their notifications arrive in later steps; a test therefore
 * has to step the runtime before it looks at the notes. Clearing the notes between phases limits a
 * check to what follows.
 */
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// A runtime at 1/60 s a frame whose Services hold a simulated network with the given settings;
// every notification is written down with the frame it arrived in.
class AdNetworkTest : public ::testing::Test {
  protected:
    // Installs a new network and subscribes to it. SetUp has already done this with default
    // settings, so a test that calls it again replaces that network and moves net to the new one;
    // notes already taken are kept.
    void Use(AdNetworkSettings settings) {
        auto made = std::make_unique<SimulatedAdNetwork>(rt, settings);
        net = made.get();
        rt.Module<Services>().SetAds(std::move(made));
        net->rewardedVideoAvailabilityChanged.Add(
            [this](bool b, const std::string&) { Note(b ? "available" : "unavailable"); });
        net->rewardedVideoStarted.Add([this](const std::string&) { Note("started"); });
        net->rewardedVideoEnded.Add([this] { Note("ended"); });
        net->rewardedVideoRewarded.Add([this](const AdReward&) { Note("rewarded"); });
        net->rewardedVideoClosed.Add([this](const std::string&) { Note("closed"); });
        net->rewardedVideoShowFailed.Add(
            [this](const std::string& code) { Note("failed " + code); });
        net->rewardedVideoClicked.Add([this](const std::string&) { Note("clicked"); });
        net->bannerLoaded.Add([this](const std::string&) { Note("banner"); });
    }
    void SetUp() override { Use({}); }

    void Note(std::string what) { notes.push_back({rt.time().FrameCount(), std::move(what)}); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            out.push_back(n.what);
        return out;
    }
    // Steps until the network reports a video; fails the test after `frames`.
    void StepUntilAvailable(int frames = 600) {
        // Availability is tested before each step, so nothing is stepped when a video is already
        // loaded.
        for (int i = 0; i < frames && !net->IsRewardedVideoAvailable(); ++i)
            rt.Step();
        ASSERT_TRUE(net->IsRewardedVideoAvailable());
    }

    struct Noted {
        std::int64_t frame;
        std::string what;
    };
    Runtime rt;
    // Not owning: Services, inside rt, holds the network, and the pointer is good until the next
    // Use.
    SimulatedAdNetwork* net = nullptr;
    std::vector<Noted> notes;
};

TEST_F(AdNetworkTest, AVideoWatchedToTheEndReportsStartedEndedRewardedClosedInOrder) {
    StepUntilAvailable();
    // Available one second after start: the frame whose clock first reaches 1.0 s.
    EXPECT_NEAR(net->clock(), 1.0, 1.0 / 60.0 + 1e-9);
    notes.clear();

    net->ShowRewardedVideo();
    EXPECT_TRUE(notes.empty()) << "nothing is reported inside the request";
    ASSERT_TRUE(net->overlay());
    EXPECT_EQ(net->overlay()->kind, AdOverlay::Kind::RewardedVideo);
    // The loaded video is used up at once, although "unavailable" is only notified in a later
    // frame.
    EXPECT_FALSE(net->IsRewardedVideoAvailable());

    const auto shownAt = rt.time().FrameCount();
    // The default video lasts 3 s, or 180 frames; two more leave room for the start and for
    // rounding of the clock.
    rt.Run(3 * 60 + 2);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"unavailable", "started", "ended", "rewarded", "closed"}));
    EXPECT_EQ(notes[1].frame, shownAt + 1);
    EXPECT_EQ(notes[2].frame, notes[4].frame)
        << "ended, rewarded and closed arrive together at the end";
    EXPECT_GE(notes[4].frame - shownAt, 3 * 60);
    EXPECT_FALSE(net->overlay());

    // The next video loads again a second later.
    notes.clear();
    StepUntilAvailable(61);
    EXPECT_EQ(Names(), std::vector<std::string>{"available"});
}

TEST_F(AdNetworkTest, ClosingEarlyReportsClosedAloneAndTheCountdownRunsDown) {
    StepUntilAvailable();
    net->ShowRewardedVideo();
    rt.Run(60);
    ASSERT_TRUE(net->overlay());
    // 60 frames use up one of the video's three seconds, which leaves 2 on the countdown.
    EXPECT_EQ(net->overlay()->CountdownSeconds(), 2);
    // "unavailable" and "started" arrived during those 60 frames and are dropped here.
    notes.clear();

    net->CloseOverlay();
    EXPECT_FALSE(net->overlay());
    // Four seconds outlast both the rest of the closed video and the reload, so a late "ended" or
    // "rewarded" would show up in the notes.
    rt.Run(4 * 60);
    EXPECT_EQ(Names(), (std::vector<std::string>{"closed", "available"}));
}

TEST_F(AdNetworkTest, TheSkipOutcomeClosesEveryVideoHalfwayWithoutAReward) {
    Use({.outcome = AdNetworkSettings::Outcome::Skip});
    StepUntilAvailable();
    notes.clear();
    net->ShowRewardedVideo();
    const auto shownAt = rt.time().FrameCount();
    rt.Run(4 * 60);
    EXPECT_EQ(Names(), (std::vector<std::string>{"unavailable", "started", "closed", "available"}));
    // notes[2] is "closed". Half of the 3 s video is 1.5 s, or 90 frames, give or take two.
    EXPECT_NEAR(static_cast<double>(notes[2].frame - shownAt), 1.5 * 60, 2);
}

TEST_F(AdNetworkTest, ShowingWithoutAVideoOrOverAnotherAdFails) {
    net->ShowRewardedVideo(); // nothing loaded yet
    rt.Step();
    EXPECT_EQ(Names(),
              std::vector<std::string>{std::string("failed ") + SimulatedAdNetwork::kNoFillCode});

    StepUntilAvailable();
    net->ShowRewardedVideo();
    // No step has run since the first request, so its "unavailable" and "started" are still to
    // come and appear ahead of the failure.
    notes.clear();
    net->ShowRewardedVideo();
    rt.Step();
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"unavailable", "started",
                                        std::string("failed ") + SimulatedAdNetwork::kBusyCode}));
}

TEST_F(AdNetworkTest, ClickingTheVideoReportsClicked) {
    StepUntilAvailable();
    net->ShowRewardedVideo();
    // Lets the notifications of the show request arrive, so that the clear removes them and only
    // the click is left.
    rt.Step();
    notes.clear();
    net->ClickOverlay();
    rt.Step();
    EXPECT_EQ(Names(), std::vector<std::string>{"clicked"});
}

TEST_F(AdNetworkTest, FillDecidesWhetherAndWhenAnythingLoads) {
    // Expected frames at 60 per second: by default a video takes 1 s (60) and a banner 0.25 s
    // (15). Fill after 2 s holds both back to frame 120, since that is later than either delay.
    struct Case {
        AdNetworkSettings settings;
        int videoFrame;  // -1: never within 10 s
        int bannerFrame; // -1: never within 10 s
    };
    const Case cases[] = {
        {{}, 60, 15},
        {{.fill = AdNetworkSettings::Fill::Never}, -1, -1},
        {{.fill = AdNetworkSettings::Fill::After, .fillAfterSeconds = 2.0}, 120, 120},
    };
    for (const auto& c : cases) {
        // Each case gets its own runtime, so its clock starts at zero and the fixture's network
        // takes no part.
        Runtime runtime;
        SimulatedAdNetwork network(runtime, c.settings);
        network.LoadBanner({});
        // Asked for before the banner has loaded, so the first frame in which it is visible is the
        // frame it loaded.
        network.ShowBanner();
        int videoAt = -1;
        int bannerAt = -1;
        for (int frame = 1; frame <= 600; ++frame) {
            runtime.Step();
            if (videoAt < 0 && network.IsRewardedVideoAvailable()) videoAt = frame;
            if (bannerAt < 0 && network.banner().visible) bannerAt = frame;
        }
        SCOPED_TRACE(c.videoFrame);
        // The tolerance of 1 cannot hide a load where -1 is expected, because the loop records
        // frames from 1 upwards.
        EXPECT_NEAR(videoAt, c.videoFrame, 1);
        EXPECT_NEAR(bannerAt, c.bannerFrame, 1);
        // By now 600 frames have passed, so the 2 s case has fill and only the case that never
        // fills shows no overlay.
        network.ShowInterstitial();
        EXPECT_EQ(network.overlay().has_value(), c.videoFrame >= 0)
            << "interstitials need fill too";
    }
}

TEST_F(AdNetworkTest, TheBannerReportsLoadedAfterItsDelayAndShowsOnlyWhenAsked) {
    BannerRequest request;
    request.position = BannerPosition::Bottom;
    net->LoadBanner(request);
    // 14 frames are about 0.233 s, just short of the 0.25 s delay; two more make about 0.267 s and
    // pass it.
    rt.Run(14);
    EXPECT_TRUE(notes.empty());
    rt.Run(2);
    EXPECT_EQ(Names(), std::vector<std::string>{"banner"});
    EXPECT_FALSE(net->banner().visible) << "loaded, not yet shown";

    net->ShowBanner();
    EXPECT_TRUE(net->banner().visible);
    EXPECT_EQ(net->banner().request.position, BannerPosition::Bottom);
    EXPECT_EQ(net->banner().request.background, Color::Clear());
    net->HideBanner();
    EXPECT_FALSE(net->banner().visible);

    // Shown before it has loaded: visible as soon as it loads.
    net->LoadBanner(request);
    net->ShowBanner();
    EXPECT_FALSE(net->banner().visible);
    rt.Run(16);
    EXPECT_TRUE(net->banner().visible);
}

TEST_F(AdNetworkTest, AnInterstitialIsAnOverlayThatEndsByItselfOrByItsCloseControl) {
    // No step comes first: unlike a rewarded video, an interstitial does not need the one-second
    // load.
    net->ShowInterstitial();
    ASSERT_TRUE(net->overlay());
    EXPECT_EQ(net->overlay()->kind, AdOverlay::Kind::Interstitial);
    rt.Run(3 * 60 + 1);
    EXPECT_FALSE(net->overlay());

    net->ShowInterstitial();
    net->CloseOverlay();
    EXPECT_FALSE(net->overlay());
    rt.Run(60);
    // The one note comes from the rewarded video that loaded in the background after a second.
    EXPECT_EQ(Names(), std::vector<std::string>{"available"}) << "interstitials report nothing";
}

TEST_F(AdNetworkTest, AHandlerMayShowTheNextVideoFromTheClosedNotification) {
    int shown = 0;
    net->rewardedVideoClosed.Add([&](const std::string&) {
        // The limit keeps a successful second show from starting an endless chain. Here the nested
        // request fails for lack of a video, so the handler runs once and shown stays at 1.
        if (++shown < 2) net->ShowRewardedVideo();
    });
    StepUntilAvailable();
    net->ShowRewardedVideo();
    rt.Run(5 * 60);
    EXPECT_EQ(shown, 1);
    const auto names = Names();
    const auto closed = std::find(names.begin(), names.end(), "closed");
    ASSERT_NE(closed, names.end());
    // Makes sure a note follows "closed" before closed[1] is read.
    ASSERT_NE(closed + 1, names.end());
    EXPECT_EQ(closed[1], std::string("failed ") + SimulatedAdNetwork::kNoFillCode)
        << "no video is loaded right after one closes";
}

TEST_F(AdNetworkTest, RequestsAndNotificationsGoToTheTrace) {
    std::vector<Trace::Record> records;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) {
        if (r["type"] == "ad") records.push_back(r);
    });
    net->LoadBanner({});
    net->ShowBanner();
    // 20 frames pass the banner's frame 15 but stay short of the 60 a video needs, so no video
    // notification joins the three records.
    rt.Run(20);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["op"], "LoadBanner");
    EXPECT_EQ(records[1]["op"], "ShowBanner");
    EXPECT_EQ(records[2]["notify"], "bannerLoaded");
    EXPECT_EQ(records[2]["frame"], 15);
    // Asking for availability is not a request.
    (void)net->IsRewardedVideoAvailable();
    EXPECT_EQ(records.size(), 3u);
}

} // namespace
} // namespace engine
