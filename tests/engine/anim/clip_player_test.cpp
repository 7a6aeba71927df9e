/*
 * Checks ClipPlayer, which plays clips from a list by name without a state graph. The tests follow
 * starting by itself or on request, looping, ending, cross-fading, stopping and unknown names.
 * They judge the result by the arm's yaw, the events received and whether the player says it is
 * playing.
 */
#include "anim_fixture.hpp"
#include "engine/anim/clip_player.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using engine::ClipPlayer;

namespace {

// The declaration order matters: the world comes first, then the hero, then what is looked up on
// or added to it.
struct PlayerFixture : ::testing::Test {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    engine::GameObject& arm = *hero.Find("hips/spine/arm");
    test::EventLog& events = hero.AddComponent<test::EventLog>();
    engine::ClipPtr idle = test::TurnClip("idle", 1.0f, true, "arm", 40, {{0.5f, "Step"}});
    engine::ClipPtr bow = test::TurnClip("bow", 0.5f, false, "arm", 90);
};

TEST_F(PlayerFixture, PlaysItsDefaultClipOnStartAndLoopsIt) {
    // The first clip of the list is the default one.
    ClipPlayer& player = hero.AddComponent<ClipPlayer>(std::vector{idle, bow});
    w.Run(15, 1.0 / 60);
    EXPECT_TRUE(player.IsPlaying("idle"));
    // A quarter of the 1 s clip gives a quarter of its 40 degrees.
    EXPECT_NEAR(test::YawOf(arm), 10.0f, 0.2f);
    w.Run(3, 1.0);
    EXPECT_TRUE(player.isPlaying());
    // Time runs from 0.25 to 3.25 s and passes the event at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(events.names, (std::vector<std::string>{"Step", "Step", "Step"}));
}

TEST_F(PlayerFixture, WithoutPlayAutomaticallyItWaitsToBeTold) {
    ClipPlayer& player = hero.AddComponent<ClipPlayer>(std::vector{idle}, false);
    w.Run(30, 1.0 / 60);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(test::YawOf(arm), 0.0f);
    // Without a name it plays the default clip.
    EXPECT_TRUE(player.Play());
    w.Run(15, 1.0 / 60);
    EXPECT_NEAR(test::YawOf(arm), 10.0f, 0.2f);
}

TEST_F(PlayerFixture, AClipThatDoesNotLoopHoldsItsLastPoseAndStops) {
    ClipPlayer& player = hero.AddComponent<ClipPlayer>(std::vector{idle, bow});
    w.Run(1, 1.0 / 60);
    EXPECT_TRUE(player.Play("bow"));
    // 40 frames are about 0.67 s, past the end of the 0.5 s clip.
    w.Run(40, 1.0 / 60);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(test::YawOf(arm), 90.0f, 1e-3f);
}

TEST_F(PlayerFixture, CrossFadeBlendsAndStopHoldsThePose) {
    auto still = [](const char* name, float yaw) {
        return engine::MakeClip(
            {.name = name, .loop = true, .tracks = {{"arm", [yaw](float, engine::BonePose& p) {
                                                         p.rotation = engine::AngleAxisDegrees(
                                                             yaw, engine::kUp);
                                                     }}}});
    };
    ClipPlayer& player = hero.AddComponent<ClipPlayer>(std::vector{still("a", 0), still("b", 60)});
    w.Run(1, 0.1);
    EXPECT_TRUE(player.CrossFade("b", 0.4f));
    w.Run(1, 0.1);
    // 0.1 s of a 0.4 s fade is a quarter of the way from 0 to 60 degrees.
    EXPECT_NEAR(test::YawOf(arm), 15.0f, 0.3f);
    player.Stop();
    // Longer than the 0.3 s the fade had left, so the yaw would reach 60 if Stop let it go on.
    w.Run(5, 0.1);
    EXPECT_NEAR(test::YawOf(arm), 15.0f, 0.3f);
}

TEST_F(PlayerFixture, AnUnknownClipIsLoggedAndNothingChanges) {
    ClipPlayer& player = hero.AddComponent<ClipPlayer>(std::vector{idle});
    w.Run(15, 1.0 / 60);
    engine::log::Capture log;
    EXPECT_FALSE(player.Play("dance"));
    EXPECT_FALSE(player.SetDefaultClip("dance"));
    // Each of the two refused calls logs its own line, though both name the same clip.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("\"dance\""));
    EXPECT_TRUE(player.IsPlaying("idle"));
}

} // namespace
