// The hero as a fighter (PlayerBattleHealthController, PlayerBattleVisualController): landed
// hits down to the loss, in the same call as the last one; the level's hero health; the
// puppet's wobble, its complete-costume pose (a mend: the wobble's end leaves it) and the fight.

#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/PlayerBattleVisualController.hpp"
#include "tests/game/battle/battle_world.hpp"

#include <fmt/format.h>

namespace {

std::size_t IndexOf(const test::BattleWorld& b, std::string_view name, std::string_view args) {
    for (std::size_t i = 0; i < b.w.trace.size(); ++i) {
        const auto& r = b.w.trace[i];
        if (r["type"] != "event" || r["name"] != name) continue;
        std::string s;
        for (const auto& a : r["args"])
            s += (s.empty() ? "" : ",") + a.dump();
        if (s == args) return i;
    }
    return b.w.trace.size();
}

TEST(PlayerBattleHealthController, FiveLandedHitsEndTheLevelAsALossInTheSameCall) {
    test::BattleWorld b;
    b.FightNow();
    for (int i = 0; i < 4; ++i)
        b.gameC().OnEnemyPunch.Raise();
    EXPECT_EQ(b.Count("OnLevelEnd"), 0);
    b.gameC().OnEnemyPunch.Raise();
    ASSERT_EQ(b.Args("OnLevelEnd"), std::vector<std::string>{"false"});
    // Both heroes of the level listen; the fighter's bar reads 5/5 at the start, then down.
    std::vector<std::string> bar;
    for (const auto& a : b.Args("OnUpdatePlayerUI"))
        if (bar.empty() || bar.back() != a) bar.push_back(a);
    EXPECT_EQ(bar, (std::vector<std::string>{"5,5", "4,5", "3,5", "2,5", "1,5", "0,5"}));
    // The hero falls before the level's end handlers; the bar's 0 comes after LevelEnd.
    EXPECT_LT(IndexOf(b, "OnPlayerDeath", ""), IndexOf(b, "OnLevelEnd", "false"));
    EXPECT_GT(IndexOf(b, "OnUpdatePlayerUI", "0,5"), IndexOf(b, "OnLevelEnd", "false"));
    EXPECT_EQ(b.Hero().GetComponent<engine::PhysicsPuppet>()->state(), engine::PuppetState::Dead);
    // A later hit keeps the health at 0 and ends nothing twice.
    b.gameC().OnEnemyPunch.Raise();
    EXPECT_EQ(b.HeroHealth().health(), 0);
    EXPECT_EQ(b.Count("OnLevelEnd"), 1);
}

TEST(PlayerBattleHealthController, TheLevelSetsTheHerosHealth) {
    std::string level = test::kBattleLevel;
    level.insert(level.rfind('}'), R"(, "battle": {"heroHealth": 2})");
    test::BattleWorld b(level);
    b.FightNow();
    EXPECT_EQ(b.Args("OnUpdatePlayerUI").front(), "2,2");
    b.gameC().OnEnemyPunch.Raise();
    EXPECT_EQ(b.Count("OnLevelEnd"), 0);
    b.gameC().OnEnemyPunch.Raise();
    EXPECT_EQ(b.Args("OnLevelEnd"), std::vector<std::string>{"false"});
}

struct VisualWorld : test::BattleWorld {
    engine::PhysicsPuppet& puppet = *Hero().GetComponent<engine::PhysicsPuppet>();
    game::PlayerBattleVisualController& visual =
        *Hero().GetComponent<game::PlayerBattleVisualController>();
    VisualWorld() { StartRun(); }
};

TEST(PlayerBattleVisualController, APieceMakesTheBodyWobbleForThreeTenthsOfASecond) {
    VisualWorld v;
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 0.0f);
    v.Body().OnGetPart.Raise();
    EXPECT_TRUE(v.puppet.enabled());
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 0.0f) << "back to the weight it started with";
    v.Seconds(0.35);
    EXPECT_FALSE(v.puppet.enabled());
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 0.0f);
}

TEST(PlayerBattleVisualController, TheCompleteCostumeKeepsItsPoseAndTrailsUntilAPieceIsLost) {
    VisualWorld v;
    const auto& trails = v.visual.trails;
    ASSERT_FALSE(trails.empty());
    EXPECT_FALSE(trails.front()->activeSelf());
    // The last piece wobbles the body and completes the costume in the same frame.
    v.Body().OnGetPart.Raise();
    v.gameC().OnAllFilled.Raise();
    EXPECT_TRUE(v.visual.isFull());
    EXPECT_TRUE(trails.front()->activeSelf());
    EXPECT_FLOAT_EQ(v.puppet.pinWeight(), 1.0f);
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 1.0f);
    v.Seconds(0.35);
    EXPECT_TRUE(v.puppet.enabled()) << "the wobble's end left the complete costume's pose";
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 1.0f);
    // Pieces arriving while full do nothing.
    v.Body().OnGetPart.Raise();
    v.Seconds(0.35);
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 1.0f);
    // Losing one puts back the weights of the moment it became full and hides the trails.
    v.gameC().OnAllDisfilled.Raise();
    EXPECT_FALSE(trails.front()->activeSelf());
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 0.0f);
}

TEST(PlayerBattleVisualController, TheFightWakesTheFightersBodyAndEachLandedHitPushesItBack) {
    VisualWorld v;
    // Standing still, so only the hit moves it.
    v.Movable().isRun = false;
    v.pointer().isMove = false;
    v.gameC().OnFinish.Raise();
    EXPECT_TRUE(v.puppet.enabled());
    EXPECT_FLOAT_EQ(v.puppet.pinWeight(), 1.0f);
    EXPECT_FLOAT_EQ(v.puppet.mappingWeight(), 1.0f);
    auto* hidden = v.Hero("Duskren").GetComponent<engine::PhysicsPuppet>();
    EXPECT_FLOAT_EQ(hidden->mappingWeight(), 0.0f) << "a hero left beside the fighter sleeps";
    v.Frames(2);
    auto* spine = v.puppet.body(engine::Muscle::Spine);
    ASSERT_NE(spine, nullptr);
    const float before = spine->velocity().z;
    v.gameC().OnEnemyPunch.Raise();
    // 150 backward on the spine's few kilograms, against the pins.
    EXPECT_LT(spine->velocity().z, before - 1.0f);
    v.gameC().LevelEnd(false);
    const float after = spine->velocity().z;
    v.gameC().OnEnemyPunch.Raise();
    EXPECT_FLOAT_EQ(spine->velocity().z, after) << "no push once the level has ended";
}

} // namespace
