// The game controller's level cycle on the main scene: start-up order, the first touch, a level
// that ends once, next level and restart, the banner and the one-time frame-rate measurement.

#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "tests/game/support/main_world.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Status = engine::ProgressionStatus;

// Drives the controller through its instance and the simulated taps of a MainWorld that is fresh
// for each test, then reads the result from the outside: the traced events, the fake ads and
// analytics, the live save data and the stored copy. SetUp has already run the start-up, so level
// 0 has been started when a test body begins and the event lists already hold the start-up
// entries. Frames advance only when a test asks for them.
class GameCycle : public ::testing::Test {
  protected:
    // Start-up: GameC's first frame is frame 1, its deferred start frame 2.
    void SetUp() override { w.rt.Run(2); }

    game::GameC& game() { return *game::GameC::Instance(); }
    game::SaveLoadData& data() { return *game::SLS::Data(); }
    // Parses the stored text again on each call, so it shows what has really been written, while
    // data() shows the values in memory. The two differ while a save is waiting. Text that doesn't
    // parse gives default data instead of a failure.
    game::SaveLoadData Stored() {
        auto parsed = game::SaveDocument::Parse(w.fakes.profile.prefs().GetString("Data"));
        return parsed.data ? std::move(*parsed.data) : game::SaveLoadData{};
    }
    // Reduces the sent analytics events to their statuses in sending order, so that one comparison
    // catches a missing, extra or swapped report.
    std::vector<Status> Statuses() const {
        std::vector<Status> out;
        for (const auto& e : w.fakes.analytics.sent)
            out.push_back(e.status);
        return out;
    }

    test::MainWorld w;
};

TEST_F(GameCycle, StartUpRaisesInitOnceThenStartsTheSavedLevelAndLoadsTheBanner) {
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"OnInitComplite", "OnLevelStart:0"}));
    for (const auto& r : w.trace) {
        // The type is tested first because the trace mixes several kinds of record, and the name
        // is then read from event records alone.
        if (r["type"] == "event" &&
            (r["name"] == "OnInitComplite" || r["name"] == "OnLevelStart")) {
            EXPECT_EQ(r["frame"], 2);
        }
    }
    EXPECT_EQ(w.rt.time().TargetFrameRate(), 60);
    // Comparing the whole list also fixes the order: the show request goes out before the load
    // request.
    EXPECT_EQ(w.fakes.ads.requests, (std::vector<std::string>{"ShowBanner", "LoadBanner"}));
    ASSERT_TRUE(w.fakes.ads.banner);
    EXPECT_EQ(w.fakes.ads.banner->size, engine::BannerSize::Standard);
    EXPECT_EQ(w.fakes.ads.banner->position, engine::BannerPosition::Bottom);
    EXPECT_EQ(w.fakes.ads.banner->placement, "");
    EXPECT_EQ(w.fakes.ads.banner->background, (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(w.fakes.analytics.initialized); // Init ran on OnInitComplite, before the start
    EXPECT_EQ(Statuses(), std::vector<Status>{Status::Start});
    // Another 60 frames give a repeated start-up time to show itself; both counts must still be 1.
    w.rt.Run(60);
    EXPECT_EQ(w.CountEvent("OnInitComplite"), 1);
    EXPECT_EQ(w.fakes.ads.Count("LoadBanner"), 1);
}

TEST_F(GameCycle, BannerLoadedShowsTheBannerAgain) {
    w.fakes.ads.BannerLoaded();
    // Start-up made the first ShowBanner request, so the loaded callback brings the count to 2.
    EXPECT_EQ(w.fakes.ads.Count("ShowBanner"), 2);
}

TEST_F(GameCycle, FirstTouchStartsTheRunAndLaterTouchesRaiseNothing) {
    ASSERT_TRUE(w.Playable());
    w.Tap();
    w.Tap();
    w.Tap();
    EXPECT_EQ(w.CountEvent("OnGameStart"), 1);
    // The first tap removes the controller's handler from OnTouch. That is why the second and
    // third taps can't raise OnGameStart again, and why the count is 0 rather than 1.
    EXPECT_EQ(game::InputSystem::Instance()->OnTouch.Count(), 0u);
}

TEST_F(GameCycle, WinThenNextLevelStartsLevelOne) {
    ASSERT_TRUE(w.Playable());
    w.Tap();
    game().LevelEnd(true);
    game().NextLevel();
    EXPECT_EQ(w.Events().back(), "OnLevelStart:1");
    EXPECT_EQ(data().Game.Level.Value(), 1);
    // LevelEnd saved at once, so the new level waits for the end of that save's window.
    EXPECT_EQ(Stored().Game.Level.Value(), 0);
    // Enough frames to get past the save window, after which the stored level catches up from 0 to
    // 1 without another call.
    w.rt.Run(61);
    EXPECT_EQ(Stored().Game.Level.Value(), 1);
    ASSERT_TRUE(w.Playable());
    w.Tap();
    // NextLevel has to subscribe to the touch again: the first run used up its subscription, and
    // this second tap is what raises the count from 1 to 2.
    EXPECT_EQ(w.CountEvent("OnGameStart"), 2);
}

// One sequence of LevelEnd calls with the single outcome it must leave. The first argument decides
// the event and the status; the later ones must change nothing.
struct EndCase {
    const char* name;
    std::vector<bool> calls; // LevelEnd arguments, in order
    std::string raised;
    Status reported;
};

class LevelEnds : public GameCycle, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnds, EndTheLevelOnceAndMarkTheFirstLevelDone) {
    ASSERT_TRUE(w.Playable());
    w.Tap();
    // Start-up may have saved already, so the test compares with the count at this point instead
    // of expecting a fixed number.
    const auto savesBefore = std::count_if(w.trace.begin(), w.trace.end(),
                                           [](const auto& r) { return r["type"] == "save"; });
    for (bool win : GetParam().calls)
        game().LevelEnd(win);
    // With the calls false, true, true the first one raises OnLevelEnd:false and reports Fail, and
    // the two wins after it are ignored. Without that guard the count would be 3 and the last
    // event a win.
    EXPECT_EQ(w.CountEvent("OnLevelEnd"), 1);
    EXPECT_EQ(w.Events().back(), GetParam().raised);
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Start, GetParam().reported}));
    // Written at once, win or loss.
    EXPECT_TRUE(data().Game.IsFirstLevelComplete.Value());
    EXPECT_TRUE(Stored().Game.IsFirstLevelComplete.Value());
    // No frame runs between the calls and this check, so the new save record must come from within
    // LevelEnd itself.
    EXPECT_GT(std::count_if(w.trace.begin(), w.trace.end(),
                            [](const auto& r) { return r["type"] == "save"; }),
              savesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEnds,
    ::testing::Values(EndCase{"Win", {true}, "OnLevelEnd:true", Status::Complete},
                      EndCase{"Loss", {false}, "OnLevelEnd:false", Status::Fail},
                      EndCase{"WinThenLoss", {true, false}, "OnLevelEnd:true", Status::Complete},
                      EndCase{
                          "LossThenWin", {false, true, true}, "OnLevelEnd:false", Status::Fail}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCycle, LaterLevelEndLeavesFirstLevelFlagAlone) {
    data().Game.Level.Value(3);
    // The restart begins level 3, so the level that ends next is not level 0 and the flag must
    // keep its initial false.
    game().RestartLevel();
    game().LevelEnd(false);
    EXPECT_FALSE(data().Game.IsFirstLevelComplete.Value());
}

TEST_F(GameCycle, RestartRaisesOnRestartBeforeTheSameLevelAndKeepsOneSubscription) {
    data().Game.Level.Value(2);
    game().RestartLevel(); // before any touch: unsubscribes, then subscribes again
    // A subscription left over from start-up would make this 2, and one tap would then start the
    // run twice.
    EXPECT_EQ(game::InputSystem::Instance()->OnTouch.Count(), 1u);
    ASSERT_TRUE(w.Playable());
    w.Tap();
    game().LevelEnd(false);
    game().RestartLevel();
    const auto events = w.Events();
    // Stops the test here on a short list, because the unsigned subtraction below would wrap round
    // with fewer than two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "OnRestart");
    EXPECT_EQ(events.back(), "OnLevelStart:2");
    EXPECT_EQ(data().Game.Level.Value(), 2);
    EXPECT_EQ(game::InputSystem::Instance()->OnTouch.Count(), 1u);
    ASSERT_TRUE(w.Playable());
    w.Tap();
    w.Tap();
    // One run before the loss and one after the restart. The second tap after the restart finds no
    // handler, so the count is 2 and not 3.
    EXPECT_EQ(w.CountEvent("OnGameStart"), 2);
}

TEST_F(GameCycle, LoadLevelResetsTheLevelCountersOnly) {
    // Each field gets a value different from its reset value, so a field that is reset and one
    // that is left alone can be told apart. The last two checks expect 60 and 7 to survive the
    // restart.
    game().IsFinalPunch = true;
    game().DiamondsCurrentLevel = 12;
    game().MultiplayerCurrentLevel = 5;
    game().EndValueDiamandsPerLevel = 60;
    game().PlayerPartsFilled = 7;
    game().CanGetMoreMoney = false;
    game().RestartLevel();
    EXPECT_FALSE(game().IsFinalPunch);
    EXPECT_EQ(game().DiamondsCurrentLevel, 0);
    EXPECT_EQ(game().MultiplayerCurrentLevel, 0);
    EXPECT_TRUE(game().CanGetMoreMoney);
    EXPECT_EQ(game().EndValueDiamandsPerLevel, 60);
    EXPECT_EQ(game().PlayerPartsFilled, 7);
}

TEST_F(GameCycle, LoadStoreRaisesOnLoadStoreOnly) {
    game().LoadStore();
    EXPECT_EQ(w.Events().back(), "OnLoadStore");
    // The one start counted here is the one from start-up; opening the store adds none.
    EXPECT_EQ(w.CountEvent("OnLevelStart"), 1);
}

TEST_F(GameCycle, SharedFieldsAreTracedWhoeverRaisesThem) {
    int heard = 0;
    game().OnFinish.Add([&] { ++heard; });
    game().OnFinish.Raise();
    game().OnAllFilled.Raise(); // no subscribers: nothing but the trace line
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(w.CountEvent("OnFinish"), 1);
    EXPECT_EQ(w.CountEvent("OnAllFilled"), 1);
}

TEST_F(GameCycle, FrameRateIsMeasuredOnceAfterSixSeconds) {
    // With the two frames of SetUp this makes 302 frames, a little over five seconds at 60 frames
    // a second, so the measurement is not due yet. The next 120 frames carry the run past six
    // seconds.
    w.rt.Run(5 * 60);
    EXPECT_EQ(game().StartFps, 0);
    w.rt.Run(2 * 60);
    EXPECT_GE(game().StartFps, 60);
    EXPECT_LE(game().StartFps, 61);
    // Clearing the result by hand makes a second measurement visible: ten more seconds must leave
    // the field at 0.
    game().StartFps = 0;
    w.rt.Run(10 * 60);
    EXPECT_EQ(game().StartFps, 0);
}

TEST_F(GameCycle, TheLevelNumberStopsAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    data().Game.Level.Value(kMax);
    game().LevelEnd(true);
    // Adding 1 to the largest int would overflow, so the number has to stay where it is, and the
    // level start is still raised with that same number.
    game().NextLevel();
    EXPECT_EQ(data().Game.Level.Value(), kMax);
    EXPECT_EQ(w.Events().back(), "OnLevelStart:" + std::to_string(kMax));
}

TEST_F(GameCycle, SecondGameCLeavesTheFirstAsInstance) {
    auto* first = game::GameC::Instance();
    auto& helper = *w.rt.Find("Services")->GetComponent<game::AnalyticsHelper>();
    auto& second = w.rt.CreateObject("another").AddComponent<game::GameC>(w.fakes.ads, helper);
    // Runs a frame so that the callbacks of the second controller get their turn before the
    // checks. It neither takes over the instance nor is destroyed for being a duplicate.
    w.rt.Step();
    EXPECT_EQ(game::GameC::Instance(), first);
    EXPECT_FALSE(second.IsDestroyed());
}

} // namespace
