// The enemy (EnemyBattleController, EnemyUIController): health down to the final punch and the
// knockout, the bar's values, its punch rhythm, the slow motion and the launch, and the mends:
// the knockout cancels punches in flight, and the time scale comes back if the enemy goes
// during the slow motion.

#include "engine/anim/animator.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "tests/game/battle/battle_world.hpp"

#include <fmt/format.h>

namespace {

// Builds the battle level with a chosen enemy health by adding a "health" key after the enemy's
// rotation. The search text includes the closing brace of the enemy object, so the replacement has
// to close it again: in the format string the doubled brace prints as one.
std::string EnemyLevel(int health) {
    std::string level = test::kBattleLevel;
    const std::string from = R"("rotation": [0, 180, 0]})";
    // If the rotation text is not found, find returns npos and replace throws std::out_of_range,
    // so a reworded level stops the test instead of quietly running with the default health.
    level.replace(level.find(from), from.size(),
                  fmt::format(R"("rotation": [0, 180, 0], "health": {}}})", health));
    return level;
}

TEST(EnemyBattleController, IsFinalPunchComesWithTheHitThatLeavesOneAndTheNextHitKills) {
    // With health 5 the fourth hit leaves 1 and raises the flag. With health 1 no hit can leave 1,
    // so the first hit both raises the flag and kills.
    struct Case {
        int health;
        int hitsToFinal;
    };
    for (const Case c : {Case{5, 4}, Case{1, 1}, Case{3, 2}}) {
        test::BattleWorld b(EnemyLevel(c.health));
        b.FightNow();
        // Starts at 1 to stop one hit short of the final punch: for health 5 three hits are
        // raised, leaving 2, and for health 1 none.
        for (int i = 1; i < c.hitsToFinal; ++i)
            b.gameC().OnPunch.Raise();
        EXPECT_FALSE(b.gameC().IsFinalPunch) << c.health;
        b.gameC().OnPunch.Raise();
        EXPECT_TRUE(b.gameC().IsFinalPunch) << c.health;
        // An enemy that began with 1 is already down after the hit above, so only the others still
        // need the final punch to take their last point.
        if (c.health > 1) {
            EXPECT_EQ(b.Enemy().health(), 1);
            EXPECT_FALSE(b.Enemy().IsKnockedOut());
            b.gameC().OnFinalPunch.Raise();
        }
        EXPECT_EQ(b.Enemy().health(), 0);
        EXPECT_TRUE(b.Enemy().IsKnockedOut());
        b.gameC().OnPunch.Raise();
        EXPECT_EQ(b.Enemy().health(), 0) << "never below 0, and deaf once down";
    }
}

TEST(EnemyBattleController, TheBarStartsFullFollowsEachHitAndShowsTheKnockoutAtTheLaunch) {
    test::BattleWorld b;
    // The full bar is raised while the level is set up, before the fight begins, so it stays the
    // first entry in the later lists.
    EXPECT_EQ(b.Args("OnUpdateEnemyUI"), std::vector<std::string>{"5,5"});
    b.FightNow();
    for (int i = 0; i < 4; ++i)
        b.gameC().OnPunch.Raise();
    EXPECT_EQ(b.Args("OnUpdateEnemyUI"),
              (std::vector<std::string>{"5,5", "4,5", "3,5", "2,5", "1,5"}));
    b.gameC().OnFinalPunch.Raise();
    EXPECT_EQ(b.Args("OnUpdateEnemyUI").size(), 5u) << "the lethal hit shows at the launch";
    // Slow motion for the hero's first wait (0.8 s) and delayToFlight (0.6 s), in game time.
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), game::EnemyBattleController::kSlowMotion);
    // The two waits add up to 1.4 s. This stops at 1.35 s, still slow and without the 0 on the
    // bar, and the next 0.1 s crosses the launch.
    b.Seconds(1.35);
    EXPECT_EQ(b.Args("OnUpdateEnemyUI").size(), 5u);
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), game::EnemyBattleController::kSlowMotion);
    b.Seconds(0.1);
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), 1.0f);
    EXPECT_EQ(b.Args("OnUpdateEnemyUI").back(), "0,5");
    // Limp and flying forward and up.
    auto* puppet = b.Enemy().puppet.Get();
    EXPECT_EQ(puppet->state(), engine::PuppetState::Dead);
    EXPECT_FALSE(b.Enemy().anim->enabled());
    b.Frames(2);
    const engine::Vec3 v = b.Enemy().bodyToForce->velocity();
    EXPECT_GT(v.z, 1.0f);
    EXPECT_GT(v.y, 0.0f);
}

TEST(EnemyBattleController, TheKnockoutsFirstWaitIsTheFightingHeros) {
    std::string level = test::kBattleLevel;
    const std::string from = R"("rotation": [0, 180, 0]})";
    // Gives Duskren a first wait of 0.2 s, so his knockout can be told apart from one timed by the
    // usual 0.8 s.
    level.replace(level.find(from), from.size(),
                  R"("rotation": [0, 180, 0], "delaysForFlight": {"Duskren": 0.2}})");
    test::BattleWorld b(level);
    // A gate's switch hands the battle the new hero.
    b.Battle().GetPlayerData(&b.Body("Duskren"));
    b.FightNow();
    // Five ordinary hits take the default health of 5 to 0, so the knockout needs no OnFinalPunch
    // here.
    for (int i = 0; i < 5; ++i)
        b.gameC().OnPunch.Raise();
    // Duskren's launch is due at 0.2 + 0.6 = 0.8 s, checked at 0.75 s and 0.85 s. With a first
    // wait of 0.8 s the slow motion would still be on at the second check.
    b.Seconds(0.2 + 0.6 - 0.05);
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), game::EnemyBattleController::kSlowMotion);
    b.Seconds(0.1);
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), 1.0f);
}

TEST(EnemyBattleController, LaunchScaleGrowsWithTheFilledPartsFromAQuarter) {
    using game::EnemyBattleController;
    // The scale is filled / 14 but not less than a quarter: 3 / 14 is about 0.21 and is lifted to
    // 0.25, while 7 / 14 passes as 0.5.
    struct Case {
        int filled;
        float k;
    };
    for (const Case c :
         {Case{0, 0.25f}, Case{3, 0.25f}, Case{7, 0.5f}, Case{10, 10.0f / 14.0f}, Case{14, 1.0f}})
        EXPECT_FLOAT_EQ(EnemyBattleController::LaunchScale(c.filled, 14), c.k) << c.filled;
    // A costume without slots has no ratio to divide out, so it gets the lowest scale.
    EXPECT_FLOAT_EQ(EnemyBattleController::LaunchScale(0, 0), 0.25f);
}

TEST(EnemyBattleController, PunchesEveryDelayToPunchAndTheHitLandsDelayToInvokePunchLater) {
    test::BattleWorld b;
    b.FightNow();
    const double start = b.TimeOf("OnFinish");
    // 3.7 s in all: hits land at 2.05 s and 3.65 s, and the third would come at 5.25 s.
    b.Seconds(1.6 * 2 + 0.45 + 0.05);
    ASSERT_EQ(b.Count("OnEnemyPunch"), 2);
    std::vector<double> at;
    for (const auto& r : b.w.trace)
        if (r["type"] == "event" && r["name"] == "OnEnemyPunch") at.push_back(r["t"]);
    EXPECT_NEAR(at[0] - start, 1.6 + 0.45, 1.0 / 60.0 + 1e-3);
    // The gap between landings is 1.6 s and not 2.05 s: the next punch is timed from the throw, so
    // the landing delay does not stretch the rhythm.
    EXPECT_NEAR(at[1] - at[0], 1.6, 1.0 / 60.0 + 1e-3);
}

TEST(EnemyBattleController, TheKnockoutCancelsAPunchStillInFlight) {
    test::BattleWorld b;
    b.FightNow();
    // The punch is thrown at 1.6 s and would land at 2.05 s: knocked out in between.
    b.Seconds(1.7);
    ASSERT_EQ(b.Count("OnEnemyPunch"), 0);
    for (int i = 0; i < 5; ++i)
        b.gameC().OnPunch.Raise();
    ASSERT_TRUE(b.Enemy().IsKnockedOut());
    // Runs well past 2.05 s, when the thrown punch would have landed, so the zero count below
    // means cancelled and not merely late.
    b.Seconds(3.0);
    EXPECT_EQ(b.Count("OnEnemyPunch"), 0);
    EXPECT_EQ(b.HeroHealth().health(), 5);
}

TEST(EnemyBattleController, AnEnemyGoneDuringTheSlowMotionLeavesTheTimeScaleAt1) {
    test::BattleWorld b;
    b.FightNow();
    for (int i = 0; i < 5; ++i)
        b.gameC().OnPunch.Raise();
    // Five frames are far short of the launch at 1.4 s, so only the enemy's removal can bring the
    // time scale back below.
    b.Frames(5);
    ASSERT_FLOAT_EQ(b.w.rt.time().TimeScale(), game::EnemyBattleController::kSlowMotion);
    // The slow motion is ended by the enemy's own launch. Once the enemy is gone that launch
    // cannot come, and the whole game would stay slow unless its removal restores the scale.
    b.w.rt.Destroy(b.Enemy().gameObject());
    b.Frames(2);
    EXPECT_FLOAT_EQ(b.w.rt.time().TimeScale(), 1.0f);
}

TEST(EnemyBattleController, AtTheLevelsEndItStopsPunchingAndPlaysItsVictory) {
    test::BattleWorld b;
    b.FightNow();
    b.gameC().LevelEnd(false);
    // Long enough for the first punch, which would have landed at 2.05 s had the level not ended.
    b.Seconds(3.5);
    EXPECT_EQ(b.Count("OnEnemyPunch"), 0);
    EXPECT_EQ(b.Enemy().anim->currentStateName(), "Victory");
}

} // namespace
