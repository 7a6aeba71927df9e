// The fight's taps (BattleController): what a tap adds by the hero's filled parts, the drain
// of the bar with its 0.8 threshold, the punch cooldown, the final punch, and taps after the
// level's end.

#include "tests/game/battle/battle_world.hpp"

namespace {

TEST(BattleController, ATapAddsFrom0Point2BareTo0Point35WithTheWholeCostume) {
    struct Case {
        int filled;
        float increese;
    };
    for (const Case c : {Case{0, 0.2f}, Case{7, 0.275f}, Case{14, 0.35f}}) {
        test::BattleWorld b;
        b.Fill(c.filled);
        b.FightNow();
        EXPECT_NEAR(b.Battle().increeseValue(), c.increese, 1e-6f) << c.filled << " parts";
        const float before = b.Battle().numOfTouches();
        b.w.Tap();
        // The press adds at once; the frame after it drains a frame's worth.
        EXPECT_NEAR(b.Battle().numOfTouches(), before + c.increese, 2.0f / 60.0f + 1e-4f)
            << c.filled << " parts";
    }
}

TEST(BattleController, DrainsAt1PerSecondUpTo0Point8AndAt2Point5AboveIt) {
    test::BattleWorld b;
    b.FightNow();
    EXPECT_FLOAT_EQ(b.Battle().multiplayer(), 1.0f);
    // Taps, two frames apart, up over the threshold.
    for (int i = 0; i < 8 && b.Battle().numOfTouches() <= 0.85f; ++i)
        b.w.Tap();
    ASSERT_GT(b.Battle().numOfTouches(), 0.8f);
    EXPECT_FLOAT_EQ(b.Battle().multiplayer(), 2.5f);
    float before = b.Battle().numOfTouches();
    b.Frames(3);
    EXPECT_NEAR(before - b.Battle().numOfTouches(), 2.5f * 3.0f / 60.0f, 1e-4f);
    // Below the threshold the raise is taken back once, and the drain is 1 a second again.
    b.Seconds(0.2);
    ASSERT_LE(b.Battle().numOfTouches(), 0.8f);
    EXPECT_FLOAT_EQ(b.Battle().multiplayer(), 1.0f);
    before = b.Battle().numOfTouches();
    b.Frames(6);
    EXPECT_NEAR(before - b.Battle().numOfTouches(), 6.0f / 60.0f, 1e-4f);
    // Drained, it rests at 0.
    b.Seconds(1.0);
    EXPECT_FLOAT_EQ(b.Battle().numOfTouches(), 0.0f);
    EXPECT_FLOAT_EQ(b.Battle().multiplayer(), 1.0f);
    // Nothing calls these two; each raises or lowers once.
    b.Battle().DicreeseMultiplauer();
    EXPECT_FLOAT_EQ(b.Battle().multiplayer(), 1.0f);
}

TEST(BattleController, AtOrAbove1ATapAddsNothing) {
    test::BattleWorld b;
    b.Fill(14);
    b.FightNow();
    for (int i = 0; i < 6 && b.Battle().numOfTouches() < 1.0f; ++i)
        b.w.Tap();
    const float full = b.Battle().numOfTouches();
    ASSERT_GE(full, 1.0f);
    EXPECT_LT(full, 1.35f);
    b.w.Tap();
    EXPECT_LT(b.Battle().numOfTouches(), full) << "only drained";
}

TEST(BattleController, TapsInsideTheCooldownAddProgressButThrowNoPunch) {
    test::BattleWorld b;
    b.FightNow();
    b.w.Tap();
    b.w.Tap(); // 2 frames later: inside the 0.25 s cooldown
    EXPECT_EQ(b.Count("OnPlayerInputPunch"), 1);
    EXPECT_NEAR(b.Battle().numOfTouches(), 0.4f - 4.0f / 60.0f, 1.5f / 60.0f);
    EXPECT_FALSE(b.Battle().CanAttack());
    b.Seconds(0.25);
    EXPECT_TRUE(b.Battle().CanAttack());
    b.w.Tap();
    EXPECT_EQ(b.Count("OnPlayerInputPunch"), 2);
}

TEST(BattleController, WithIsFinalPunchATapRaisesOnFinalPunchOnly) {
    test::BattleWorld b;
    b.FightNow();
    b.gameC().IsFinalPunch = true;
    b.w.Tap();
    EXPECT_EQ(b.Count("OnFinalPunch"), 1);
    EXPECT_EQ(b.Count("OnPlayerInputPunch"), 0);
}

TEST(BattleController, TapsBeforeTheBattleAndAfterTheLevelsEndChangeNothing) {
    test::BattleWorld b;
    b.StartRun();
    b.w.Tap();
    EXPECT_FLOAT_EQ(b.Battle().numOfTouches(), 0.0f);
    EXPECT_EQ(b.Count("OnPlayerInputPunch"), 0);
    b.gameC().OnFinish.Raise();
    b.w.Tap();
    ASSERT_GT(b.Battle().numOfTouches(), 0.0f);
    b.gameC().LevelEnd(true);
    b.Seconds(0.3);
    const int punches = b.Count("OnPlayerInputPunch");
    b.w.Tap();
    EXPECT_EQ(b.Count("OnPlayerInputPunch"), punches);
    b.Seconds(0.5);
    EXPECT_FLOAT_EQ(b.Battle().numOfTouches(), 0.0f) << "the bar keeps draining";
}

} // namespace
