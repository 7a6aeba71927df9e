// The landing (MultiplyZoneController, ZoneTriggerController): the last zone the enemy entered
// before resting sets the multiplier; the win only once it rests in a zone; the mends for an
// enemy resting outside every zone or never resting; and real launches for k 0.25 to 1.

#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/ZoneTriggerController.hpp"
#include "tests/game/battle/battle_world.hpp"

namespace {

// Replaces the flying enemy with a probe whose speed and place the tests set by hand. They pass
// its collider and body straight to the zones and the landing controller, so no real launch is
// needed.
struct ZoneWorld : test::BattleWorld {
    engine::GameObject& probe = w.rt.CreateObject("Probe");
    engine::Rigidbody& body = probe.AddComponent<engine::Rigidbody>(10.0f);
    engine::SphereCollider& collider = probe.AddComponent<engine::SphereCollider>(0.3f);
    ZoneWorld() {
        // Zones tell the enemy by this tag, and without it the probe would be ignored like any
        // other object.
        probe.SetTag("Enemy");
        probe.transform().SetPosition({0.0f, 50.0f, -50.0f}); // far from every zone
        // Without gravity the probe keeps the velocity it is given, so its speed stays on the
        // chosen side of the resting limit.
        body.SetUseGravity(false);
        StartRun();
    }
    // The multiplier must be one of the level's zones: 2, 3, 4, 5, 6, 8 or 10.
    game::ZoneTriggerController& Zone(int multiplier) {
        return *Object(fmt::format("MultiplyZones/Zone_x{}", multiplier))
                    .GetComponent<game::ZoneTriggerController>();
    }
    void Moving(float speed) { body.SetVelocity({0.0f, 0.0f, speed}); }
};

TEST(ZoneTriggerController, TakesOnlyTheEnemyAndOnlyOnce) {
    ZoneWorld z;
    engine::GameObject& other = z.w.rt.CreateObject("Piece");
    // The same sphere as the probe's on an object without the enemy's tag, so the tag alone makes
    // the difference.
    auto& otherCollider = other.AddComponent<engine::SphereCollider>(0.3f);
    z.Zone(3).OnTriggerEnter(otherCollider);
    EXPECT_FALSE(z.Zone(3).isUsed());
    EXPECT_EQ(z.Zones().currentZone.Get(), nullptr);
    z.Zone(3).OnTriggerEnter(z.collider);
    z.Zone(5).OnTriggerEnter(z.collider);
    EXPECT_TRUE(z.Zone(3).isUsed());
    EXPECT_EQ(z.Zones().currentZone.Get(), &z.Zone(5));
    EXPECT_TRUE(z.Zone(5).VFX->isPlaying());
    // Zone 3 is already used. Taking the enemy again would wrongly turn the result from 5 back to
    // 3.
    z.Zone(3).OnTriggerEnter(z.collider);
    EXPECT_EQ(z.Zones().currentZone.Get(), &z.Zone(5)) << "an entered zone takes nothing again";
}

TEST(MultiplyZoneController, TheLastZoneEnteredBeforeRestingSetsTheMultiplier) {
    ZoneWorld z;
    z.Moving(3.0f);
    z.Zones().OnEnemyGoToFly(z.body);
    // The landing stays open while no zone has been entered.
    z.Frames(5);
    EXPECT_EQ(z.Count("OnLevelEnd"), 0) << "no zone yet";
    for (int m : {2, 3, 5})
        z.Zone(m).OnTriggerEnter(z.collider);
    z.Frames(5);
    EXPECT_EQ(z.Count("OnLevelEnd"), 0) << "still faster than 0.25";
    // 0.26 and 0.24 lie on either side of the resting limit of 0.25, and only the second ends the
    // level.
    z.Moving(0.26f);
    z.Frames(3);
    EXPECT_EQ(z.Count("OnLevelEnd"), 0);
    z.Moving(0.24f);
    z.Frames(2);
    EXPECT_EQ(z.Args("OnEnemyLanded"), std::vector<std::string>{"5"});
    EXPECT_EQ(z.gameC().MultiplayerCurrentLevel, 5);
    EXPECT_EQ(z.Zones().landing(), game::MultiplyZoneController::Landing::AtRest);
    ASSERT_EQ(z.Args("OnLevelEnd"), std::vector<std::string>{"true"});
    // The probe is still at rest in a zone, so a landing that was not closed would end the level
    // again.
    z.Seconds(1.0);
    EXPECT_EQ(z.Count("OnLevelEnd"), 1);
}

TEST(MultiplyZoneController, AnEnemyRestingOutsideEveryZoneForThreeSecondsEndsInTheNearest) {
    ZoneWorld z;
    // It hangs at the x4 zone's own distance down the track, 9 short of x5 and 9 past x3, so x4 is
    // the nearest.
    z.probe.transform().SetPosition({0.0f, 10.0f, 60.0f}); // above the x4 zone's volume
    z.Moving(0.0f);
    z.Zones().OnEnemyGoToFly(z.body);
    // 2.9 s and then 3.1 s, on either side of the three seconds allowed for resting outside.
    z.Seconds(2.9);
    EXPECT_EQ(z.Count("OnLevelEnd"), 0);
    EXPECT_EQ(z.Zones().landing(), game::MultiplyZoneController::Landing::Pending);
    z.Seconds(0.2);
    EXPECT_EQ(z.Args("OnEnemyLanded"), std::vector<std::string>{"4"});
    EXPECT_EQ(z.Zones().landing(), game::MultiplyZoneController::Landing::RestedOutside);
    EXPECT_EQ(z.Args("OnLevelEnd"), std::vector<std::string>{"true"});
}

TEST(MultiplyZoneController, AnEnemyThatNeverRestsEndsEightSecondsAfterItsLaunch) {
    struct Case {
        // An entered zone counts even if the enemy has flown on: 3 pays 3. With none entered the
        // nearest one pays, and from z = 100 that is x10 at 96.
        int entered; // 0: none
        std::string landed;
    };
    for (const Case& c : {Case{3, "3"}, Case{0, "10"}}) {
        ZoneWorld z;
        z.probe.transform().SetPosition({0.0f, -40.0f, 100.0f}); // fallen past the far end
        // Far above the resting limit for the whole test, so neither kind of rest can end the
        // level before the 8 s are over.
        z.Moving(5.0f);
        z.Zones().OnEnemyGoToFly(z.body);
        if (c.entered) z.Zone(c.entered).OnTriggerEnter(z.collider);
        z.Seconds(7.9);
        EXPECT_EQ(z.Count("OnLevelEnd"), 0);
        z.Seconds(0.2);
        EXPECT_EQ(z.Args("OnEnemyLanded"), std::vector<std::string>{c.landed}) << c.entered;
        EXPECT_EQ(z.Zones().landing(), game::MultiplyZoneController::Landing::TimedOut);
        EXPECT_EQ(z.Count("OnLevelEnd"), 1);
    }
}

TEST(Landing, EveryLaunchFromAQuarterToTheWholeCostumeComesToRestAfterEnteringAZone) {
    for (int filled : {0, 4, 7, 10, 14}) {
        test::BattleWorld b;
        b.FightNow();
        // Set before the punches, because the launch scale is worked out from these two counts: 7
        // of 14 gives 0.5, while 0 and a quarter share the lowest scale.
        b.gameC().PlayerPartsFilled = filled;
        b.gameC().PLayerMaxParts = 14;
        for (int i = 0; i < 5; ++i)
            b.gameC().OnPunch.Raise();
        const double knockout = b.w.rt.time().GameTime();
        // Up to 20 s of frames, so a launch that never ends fails on the check below instead of
        // hanging the test.
        for (int i = 0; i < 1200 && b.Count("OnLevelEnd") == 0; ++i)
            b.w.rt.Step();
        ASSERT_EQ(b.Args("OnLevelEnd"), std::vector<std::string>{"true"}) << filled;
        const auto* zone = b.Zones().currentZone.Get();
        ASSERT_NE(zone, nullptr) << filled << " parts: came to rest outside every zone";
        EXPECT_EQ(b.Args("OnEnemyLanded").front(), std::to_string(zone->MyCounter));
        // At rest, not ended by the fallback: well within 8 s of the launch (1.4 s after the
        // knockout), on the floor.
        EXPECT_LT(b.w.rt.time().GameTime() - knockout, 1.4 + 7.5) << filled;
        // A body that slipped off or through the track would lie well below this height.
        EXPECT_GT(b.Enemy().bodyToForce->transform().position().y, -0.5f) << filled;
    }
}

TEST(Landing, ALaunchBeforeTheFightFliesFromWhereTheEnemyStandsIntoTheZones) {
    // How the level validator launches: no fight, the puppet standing at rest.
    int weakest = 0;
    // The weaker launch must come first, since its zone is what the full launch is compared with.
    for (const float k : {0.25f, 1.0f}) {
        test::BattleWorld b;
        b.StartRun();
        // Called directly, without punches or slow motion, so the flight starts at once from the
        // standing pose.
        b.Enemy().Launch(k);
        for (int i = 0; i < 720 && b.Count("OnEnemyLanded") == 0; ++i)
            b.w.rt.Step();
        // AtRest rules out both fallbacks, so currentZone is a zone the enemy really entered and
        // can be read on the next line.
        ASSERT_EQ(b.Zones().landing(), game::MultiplyZoneController::Landing::AtRest) << k;
        const int reached = b.Zones().currentZone->MyCounter;
        EXPECT_EQ(b.Args("OnEnemyLanded"), std::vector<std::string>{std::to_string(reached)});
        if (k < 1.0f)
            weakest = reached;
        else
            EXPECT_GT(reached, weakest) << "the whole costume throws further than a quarter";
    }
}

} // namespace
