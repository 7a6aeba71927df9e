// The win screen's multiplier arrow: its swing, its bands and what a watched video credits.

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/FingerMover.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AdController.hpp"
#include "tests/game/support/main_world.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A main world with a lone arrow on an object of its own. The constructor steps one frame after
// adding it, so each test starts with the swing already one frame in.
struct Arrow : ::testing::Test {
    test::MainWorld w;
    game::FingerMover* mover = nullptr;

    Arrow() {
        w.rt.Run(3);
        mover = &w.rt.CreateObject("Arrow").AddComponent<game::FingerMover>();
        w.rt.Step(); // its first frame
    }
    game::GameC& game() const { return *game::GameC::Instance(); }
    int Coins() const { return game::SLS::Data()->Game.Coins.Value(); }
    // Rounds to whole frames at 60 a second, so 0.3 s is 18 frames.
    void Seconds(float s) { w.rt.Run(static_cast<int>(std::lround(s * 60.0f))); }
    // Places the arrow by hand. Use it after StopArrow, since a swinging arrow moves on with the
    // next frame.
    void At(float degrees) { mover->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }
    // A video watched to the end reports its reward first and its closing second. Closed alone
    // stands for one left early.
    void Watched() {
        w.fakes.ads.Rewarded();
        w.fakes.ads.Closed();
    }
};

TEST_F(Arrow, SwingsBetweenItsTwoAnglesThroughTheMiddle) {
    // 160 degrees in 0.75 s (45 frames), back and forth; its first frame is one frame in.
    const float perFrame = 160.0f / 45.0f;
    EXPECT_NEAR(mover->Angle(), 100.0f + perFrame, 0.5f);
    // Frame 22 of 45: 100 + 22 * 3.56 is about 178 degrees, just before the middle. The later runs
    // reach the far end at frame 45, frame 67 on the way back, and the start again at frame 90.
    w.rt.Run(21);
    EXPECT_NEAR(mover->Angle(), 100.0f + 22 * perFrame, 0.5f);
    w.rt.Run(23);
    EXPECT_NEAR(mover->Angle(), 260.0f, 0.5f);
    w.rt.Run(22);
    EXPECT_NEAR(mover->Angle(), 260.0f - 22 * perFrame, 0.5f);
    w.rt.Run(23);
    EXPECT_NEAR(mover->Angle(), 100.0f, 0.5f);
    EXPECT_TRUE(mover->isSwinging());
}

// t is the arrow's place along the swing, from 0 at 100 degrees to 1 at 260.
struct Band {
    float t;
    int multiplier;
};
class Bands : public ::testing::TestWithParam<Band> {};

TEST_P(Bands, PayByWhereTheArrowIsWithBoundsGoingToTheEarlierBand) {
    EXPECT_EQ(game::FingerMover::GetMultiplayer(GetParam().t), GetParam().multiplier);
}

// The bands mirror each other around the middle: 2, 3, 5, 3, 2, each a fifth of the swing. The
// values on a bound, such as 0.2 and 0.4, pay the band before it, and 0.21 is already in the next.
INSTANTIATE_TEST_SUITE_P(Swing, Bands,
                         ::testing::Values(Band{0.0f, 2}, Band{0.1f, 2}, Band{0.2f, 2},
                                           Band{0.21f, 3}, Band{0.4f, 3}, Band{0.5f, 5},
                                           Band{0.6f, 5}, Band{0.7f, 3}, Band{0.8f, 3},
                                           Band{0.9f, 2}, Band{1.0f, 2}));

TEST(BandsOutside, AnAngleOffTheSwingIsReportedAndPaysTheBase) {
    engine::log::Capture capture;
    EXPECT_EQ(game::FingerMover::GetMultiplayer(1.5f), 1);
    // NaN compares false with every bound, so it fits no band and has to end in the same fallback
    // as 1.5.
    EXPECT_EQ(game::FingerMover::GetMultiplayer(std::numeric_limits<float>::quiet_NaN()), 1);
    EXPECT_TRUE(capture.Contains("Unset Angle"));
}

// An angle becomes t as (angle - 100) / 160: 140 gives 0.25, the band of 3, so a reward of 100
// credits 300. With more false the band is ignored and the plain 100 is credited.
struct Credit {
    float angle;
    bool more; // CanGetMoreMoney
    int credited;
};
// Takes WithParamInterface and not TestWithParam, because Arrow already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class Credits : public Arrow, public ::testing::WithParamInterface<Credit> {};

TEST_P(Credits, AWatchedVideoCreditsTheRewardTimesTheBandOnce) {
    game().EndValueDiamandsPerLevel = 100;
    game().CanGetMoreMoney = GetParam().more;
    mover->StopArrow();
    EXPECT_FALSE(mover->isSwinging());
    EXPECT_EQ(w.fakes.ads.Count("ShowRewardedVideo"), 1);
    // Moved after StopArrow on purpose: the band is read when the reward arrives, not when the
    // video is requested.
    At(GetParam().angle);
    Watched();
    EXPECT_EQ(Coins(), GetParam().credited);
    EXPECT_NEAR(mover->Angle(), 100.0f, 0.5f) << "back at the start";
    // The first reward used up the request, so a repeated callback must leave the balance as it
    // is.
    Watched();
    EXPECT_EQ(Coins(), GetParam().credited);
}

INSTANTIATE_TEST_SUITE_P(Angles, Credits,
                         ::testing::Values(Credit{180, true, 500}, Credit{140, true, 300},
                                           Credit{100, true, 200}, Credit{260, true, 200},
                                           Credit{220, true, 300}, Credit{180, false, 100}),
                         [](const auto& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores. 180 appears twice, and the suffix keeps the two apart.
                             return std::to_string(static_cast<int>(info.param.angle)) +
                                    (info.param.more ? "" : "Revealed");
                         });

TEST_F(Arrow, AVideoClosedEarlyCreditsNothingNowOrLater) {
    game().EndValueDiamandsPerLevel = 100;
    mover->StopArrow();
    w.fakes.ads.Closed(); // no reward
    EXPECT_EQ(Coins(), 0);
    // Another feature's video, watched to the end, credits only what that feature asked for.
    int other = 0;
    // If the arrow's request outlived its closed video, this reward would pay the arrow's credit
    // as well.
    game::AdController::Instance()->ShowRewardedVideo([&] { ++other; }, "Other");
    Watched();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Arrow, ALevelEndRestartsTheSwingFromTheStartAndDropsAPendingVideo) {
    game().EndValueDiamandsPerLevel = 100;
    // Moves the arrow some 64 degrees further from the start, so finding it at 100 after the
    // level's end proves a restart.
    Seconds(0.3f);
    mover->StopArrow();
    game().LevelEnd(true);
    EXPECT_TRUE(mover->isSwinging());
    EXPECT_NEAR(mover->Angle(), 100.0f, 0.5f);
    Watched();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Arrow, TheCreditStopsAtTheLargestBalance) {
    game::SLS::Data()->Game.Coins.Value(std::numeric_limits<int>::max() - 10);
    // Both steps would overflow an int here: the reward times 5, and the sum with a balance only
    // 10 below the maximum.
    game().EndValueDiamandsPerLevel = std::numeric_limits<int>::max();
    mover->StopArrow();
    At(180.0f);
    Watched();
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

} // namespace
