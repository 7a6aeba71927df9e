/*
 * Checks when the physics reports that something has entered a trigger volume, and to whom. A test
 * places triggers, bodies or a mover through the fixture, calls Log on the objects whose
 * notifications it wants, and then lets time pass with Seconds or rt.Step. The notifications
 * gather in the fixture's entries, which are compared in order or by count. Log has to come before
 * the time in which an entry is expected, and an overlap that merely lasts must add nothing.
 */
#include "physics_fixture.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

using engine::Vec3;
using test::Entry;

namespace {

class TriggerTest : public test::PhysicsTest {};

// Starting at y = 3 and sinking 1 unit a second, the body is near y = 0 after 3 seconds, at the
// zone's centre. An entry holds who was told, whom it met and that one's tag; the trigger's side
// is told first.
TEST_F(TriggerTest, FallingBodyEntersOnceWithBothSidesTold) {
    auto& zone = Trigger("Zone", {0.0f, 0.0f, 0.0f}, Vec3(4.0f, 1.0f, 4.0f), "Zone");
    auto& body = Body("Enemy", {0.0f, 3.0f, 0.0f});
    body.gameObject().SetTag("Enemy");
    body.SetUseGravity(false);
    body.SetVelocity({0.0f, -1.0f, 0.0f}); // slowly into the zone, then stays inside
    Log(zone);
    Log(body.gameObject());
    Seconds(3.0f);
    ASSERT_GT(body.transform().position().y, -0.6f) << "still inside";
    EXPECT_EQ(entries, (std::vector<Entry>{{"Zone", "Enemy", "Enemy"}, {"Enemy", "Zone", "Zone"}}));
}

TEST_F(TriggerTest, LeavingAndComingBackIsASecondEntry) {
    auto& zone = Trigger("Zone", {0.0f, 0.0f, 0.0f});
    auto& body = Body("Ball", {-3.0f, 0.0f, 0.0f});
    body.SetUseGravity(false);
    Log(zone);
    // At 6 units a second the ball goes from x = -3 to x = 3 in one second, and the reversed
    // velocity brings it back. Only the zone is logged, so each pass adds one entry.
    body.SetVelocity({6.0f, 0.0f, 0.0f});
    Seconds(1.0f); // through and out the other side
    body.SetVelocity({-6.0f, 0.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(entries,
              (std::vector<Entry>{{"Zone", "Ball", "Untagged"}, {"Zone", "Ball", "Untagged"}}));
}

TEST_F(TriggerTest, StaticCollidersNeverEnterTriggers) {
    auto& zone = Trigger("Zone", {0.0f, 0.0f, 0.0f});
    Box("Wall", {0.0f, 0.0f, 0.0f});
    Log(zone);
    Seconds(0.5f);
    EXPECT_TRUE(entries.empty());
}

TEST_F(TriggerTest, MoverEntersTriggersWithTags) {
    Ground();
    auto& mover = Mover({0.0f, 0.0f, 0.0f});
    auto& piece = Trigger("Piece", {0.0f, 1.0f, 3.0f}, Vec3(1.0f), "Untagged");
    auto& finish = Trigger("FinishLine", {0.0f, 1.0f, 6.0f}, Vec3(4.0f, 2.0f, 0.5f), "Finish");
    Log(mover.gameObject());
    Log(piece);
    Log(finish);
    for (int i = 0; i < 120; ++i) {
        mover.Move({0.0f, -0.1f, 8.0f / 60.0f}); // 8 units a second, held to the ground
        rt.Step();
    }
    EXPECT_EQ(entries, (std::vector<Entry>{{"Piece", "Hero", "Player"},
                                           {"Hero", "Piece", "Untagged"},
                                           {"FinishLine", "Hero", "Player"},
                                           {"Hero", "FinishLine", "Finish"}}));
}

TEST_F(TriggerTest, MoverStandingStillInsideIsNotToldAgain) {
    auto& mover = Mover({0.0f, 0.0f, 0.0f});
    auto& zone = Trigger("Zone", {0.0f, 1.0f, 0.0f}, Vec3(3.0f));
    Log(zone);
    for (int i = 0; i < 60; ++i) {
        mover.Move(Vec3(0.0f));
        rt.Step();
    }
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(TriggerTest, DisabledColliderIsNotEnteredAndCountsAsNewWhenBack) {
    // A piece disables its collider when touched; nothing enters it again until it is back.
    auto& mover = Mover({0.0f, 0.0f, 0.0f});
    auto& piece = Trigger("Piece", {0.0f, 1.0f, 0.0f});
    Log(piece);
    Seconds(0.1f);
    ASSERT_EQ(entries.size(), 1u);
    // Disabling takes the trigger out of the count at once, without a step in between. The overlap
    // is forgotten too, so enabling it with the mover still inside gives a second entry.
    piece.GetComponent<engine::Collider>()->SetEnabled(false);
    EXPECT_EQ(physics.triggerCount(), 0);
    Seconds(0.5f);
    EXPECT_EQ(entries.size(), 1u);
    piece.GetComponents<engine::Collider>().front()->SetEnabled(true);
    Seconds(0.1f);
    EXPECT_EQ(entries.size(), 2u);
    (void)mover;
}

TEST_F(TriggerTest, TriggerMovedOntoABodyIsEntered) {
    auto& body = Body("Crate", {0.0f, 0.0f, 0.0f});
    body.SetUseGravity(false);
    auto& gate = Trigger("Gate", {10.0f, 0.0f, 0.0f});
    Log(gate);
    Seconds(0.2f);
    EXPECT_TRUE(entries.empty());
    gate.transform().SetPosition({0.2f, 0.0f, 0.0f});
    Seconds(0.1f);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(TriggerTest, TriggerUnderAMovedParentFollowsIt) {
    // A level section turns: the volumes below it go with it.
    auto& section = rt.CreateObject("Section");
    auto& zone = section.AddChild("Zone");
    zone.transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    zone.AddComponent<engine::BoxCollider>().SetTrigger(true);
    Log(zone);
    auto& body = Body("Crate", {5.0f, 0.0f, 0.0f});
    body.SetUseGravity(false);
    Seconds(0.2f);
    EXPECT_TRUE(entries.empty());
    // The local offset (0, 0, 5) becomes the world position (5, 0, 0), where the crate waits,
    // though only the parent was touched.
    section.transform().SetRotation(engine::EulerDegrees({0.0f, 90.0f, 0.0f})); // z turns to x
    Seconds(0.1f);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(TriggerTest, ReparentedVolumeMovesWithItsNewParent) {
    auto& carrier = rt.CreateObject("Carrier");
    carrier.transform().SetPosition({20.0f, 0.0f, 0.0f});
    auto& zone = Trigger("Zone", {20.0f, 0.0f, 0.0f});
    Log(zone);
    auto& body = Body("Crate", {0.0f, 0.0f, 0.0f});
    body.SetUseGravity(false);
    Seconds(0.1f);
    // Reparenting keeps the world position: at x = 20 under a carrier at x = 20 the zone's local
    // offset is 0, so it lands on the crate when the carrier moves to 0. Had the local value 20
    // been kept, it would end at x = 20 and miss.
    zone.SetParent(&carrier);
    carrier.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Seconds(0.1f);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(TriggerTest, SleepingBodyInsideAVolumeIsNotToldAgainWhenWoken) {
    Ground();
    auto& zone = Trigger("Zone", {0.0f, 0.5f, 0.0f}, Vec3(4.0f, 2.0f, 4.0f));
    Log(zone);
    auto& body = Body("Crate", {0.0f, 0.5f, 0.0f});
    Seconds(4.0f);
    ASSERT_TRUE(body.IsSleeping());
    body.AddForce({0.0f, 1.0f, 0.0f}, engine::ForceMode::VelocityChange);
    Seconds(1.0f);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(TriggerTest, LayersThatDoNotMeetIgnoreEachOther) {
    physics.SetLayerCollision(3, 4, false);
    auto& zone = Trigger("Zone", {0.0f, 0.0f, 0.0f});
    zone.GetComponent<engine::Collider>()->SetLayer(3);
    auto& body = Body("Ghost", {0.0f, 0.0f, 0.0f});
    body.gameObject().GetComponent<engine::Collider>()->SetLayer(4);
    body.SetUseGravity(false);
    Log(zone);
    Seconds(0.2f);
    EXPECT_TRUE(entries.empty());
    // Nothing moves here: the change of layer alone lets the pair meet, and an overlap present
    // since the start then counts as new.
    body.gameObject().GetComponent<engine::Collider>()->SetLayer(0);
    Seconds(0.1f);
    EXPECT_EQ(entries.size(), 1u);
}

// Destroys what it is told about, as a pickup would.
class Collector : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        // Both calls change the scene while notifications are still being delivered, so the
        // delivery must not depend on the collider staying enabled.
        other.SetEnabled(false);
        runtime().Destroy(other.gameObject());
        ++count;
    }
    int count = 0;
};

TEST_F(TriggerTest, HandlerMayDisableAndDestroyWhatItMet) {
    auto& mover = Mover({0.0f, 0.0f, 0.0f});
    auto& collector = mover.gameObject().AddComponent<Collector>();
    for (int i = 0; i < 5; ++i) {
        auto& t = Trigger(fmt::format("Coin{}", i), {0.0f, 1.0f, 0.0f});
        Log(t);
    }
    Seconds(0.2f);
    EXPECT_EQ(collector.count, 5);
    EXPECT_EQ(entries.size(), 5u)
        << "each coin was told once, though disabled by the mover's handler";
    EXPECT_EQ(physics.triggerCount(), 0);
}

TEST_F(TriggerTest, SameScriptGivesTheSameEntries) {
    // Same scene, same script: the same entries in the same order on every run.
    auto run = [] {
        struct Scene : test::PhysicsTest {
            // TestBody is pure virtual in gtest's Test, so it needs a body before the fixture can
            // be created by hand, once for each run.
            void TestBody() override {}
        } s;
        for (int i = 0; i < 20; ++i) {
            auto& t = s.Trigger(fmt::format("T{}", i), {0.0f, 0.0f, 2.0f * static_cast<float>(i)});
            s.Log(t);
        }
        auto& b = s.Body("B", {0.0f, 0.0f, -2.0f});
        b.SetUseGravity(false);
        // In 2 seconds the body travels 40 units, from z = -2 to z = 38, which is the centre of
        // the last trigger, T19.
        b.SetVelocity({0.0f, 0.0f, 20.0f});
        s.Seconds(2.0f);
        return s.entries;
    };
    const auto first = run();
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(first, run());
}

} // namespace
