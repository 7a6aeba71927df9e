/*
 * Checks how a Rigidbody answers pushes, constraints, drag, teleports, and being added or disabled
 * during play. Bodies made through the fixture are unit cubes of mass 1 unless told otherwise.
 * Tests that need an exact velocity switch gravity off and call physics.Simulate with one 0.02 s
 * step; those about motion over time run whole frames, where the runtime decides when physics
 * steps.
 */
#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

#include <cmath>
#include <gtest/gtest.h>

using engine::ForceMode;
using engine::RigidbodyConstraints;
using engine::Vec3;

namespace {

class RigidbodyTest : public test::PhysicsTest {};

TEST_F(RigidbodyTest, ImpulseLaunchFliesLandsAndComesToRest) {
    Ground();
    auto& body = Body("Crate", {0.0f, 0.5f, 0.0f}, 2.0f);
    rt.Step();
    body.AddForce({0.0f, 10.0f, 6.0f}, ForceMode::Impulse); // 5 up, 3 forward per second

    float peak = 0.0f;
    // Thirty frames are half a second, about the time a launch at 5 a second needs to reach its
    // top, so the peak falls inside or right at the end of the loop.
    for (int i = 0; i < 30; ++i) {
        rt.Step();
        peak = std::max(peak, body.transform().position().y);
    }
    EXPECT_GT(peak, 1.2f) << "it flies";
    EXPECT_GT(body.transform().position().z, 1.0f) << "and forward";

    // Long enough to land, slide and settle; a unit cube at rest has its centre at 0.5.
    Seconds(4.0f);
    EXPECT_LT(glm::length(body.velocity()), 0.25f) << "comes to rest";
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.06f) << "on the ground";
    EXPECT_GT(body.transform().position().z, 1.5f);
}

// One push mode with the speed it should give.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float expectedSpeed; // after one fixed step of 0.02 s, from a push of 10 along x
};

class ForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
    auto& body = Body("Puck", {0.0f, 5.0f, 0.0f}, GetParam().mass);
    // Without gravity the push is the only cause of motion, so y must stay at zero.
    body.SetUseGravity(false);
    body.AddForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
    physics.Simulate(0.02f);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-5f) << "gravity is off";
}

// A mass of 2 tells the modes apart: Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 =
// 0.2, while Impulse gives 10 / 2 = 5 and VelocityChange the full 10.
INSTANTIATE_TEST_SUITE_P(
    All, ForceModes,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, 0.1f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, 0.2f},
                      ForceCase{"Impulse", ForceMode::Impulse, 2.0f, 5.0f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 2.0f, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForceIsSpentInOneStep) {
    auto& body = Body("Puck", {0.0f, 5.0f, 0.0f});
    body.SetUseGravity(false);
    // No mode is given, so this is a plain force: 10 * 0.02 = 0.2 after one step. If it were kept
    // for the second step, the speed would be 0.4.
    body.AddForce({10.0f, 0.0f, 0.0f});
    physics.Simulate(0.02f);
    physics.Simulate(0.02f);
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceOffCentreSpinsAndImpulseAtCentreDoesNot) {
    auto& spun = Body("Spun", {0.0f, 5.0f, 0.0f});
    auto& straight = Body("Straight", {5.0f, 5.0f, 0.0f});
    spun.SetUseGravity(false);
    straight.SetUseGravity(false);
    // The point is in world space, 0.5 beside the centre. The turning impulse is 0.5 * 1, and over
    // an inertia of 1/6 that gives about 3 radians a second. The other body is pushed at its own
    // centre, where the lever arm is zero.
    spun.AddForceAtPosition({0.0f, 0.0f, 1.0f}, {0.5f, 5.0f, 0.0f}, ForceMode::Impulse);
    straight.AddForceAtPosition({0.0f, 0.0f, 1.0f}, {5.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    physics.Simulate(0.02f);
    EXPECT_NEAR(spun.velocity().z, 1.0f, 1e-4f);
    EXPECT_GT(glm::length(spun.angularVelocity()), 1.0f);
    EXPECT_LT(glm::length(straight.angularVelocity()), 1e-5f);
}

TEST_F(RigidbodyTest, TorqueModes) {
    auto& a = Body("A", {0.0f, 5.0f, 0.0f});
    auto& b = Body("B", {5.0f, 5.0f, 0.0f});
    for (auto* body : {&a, &b}) {
        body->SetUseGravity(false);
        // Angular drag would take a little off the spin within the step and blur the values
        // compared below.
        body->SetAngularDrag(0.0f);
    }
    // VelocityChange ignores inertia, so 2 goes in and 2 comes out; the impulse on the other body
    // is divided by it.
    a.AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    b.AddTorque({0.0f, 0.1f, 0.0f}, ForceMode::Impulse);
    physics.Simulate(0.02f);
    EXPECT_NEAR(a.angularVelocity().y, 2.0f, 1e-3f);
    // A unit cube of mass 1 has inertia 1/6 about each axis.
    EXPECT_NEAR(b.angularVelocity().y, 0.6f, 0.05f);
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    auto& body = Body("Rail", {0.0f, 5.0f, 0.0f});
    // The flags combine with |. x and z stay free, so the test also shows that freezing some axes
    // does not hold the whole body.
    body.SetConstraints(RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
    body.AddForce({1.0f, 1.0f, 1.0f}, ForceMode::VelocityChange);
    body.AddTorque({3.0f, 3.0f, 3.0f}, ForceMode::VelocityChange);
    Seconds(1.0f);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f)
        << "neither gravity nor the push moves y";
    EXPECT_GT(body.transform().position().x, 0.5f);
    // A dot product this close to 1 allows about 0.03 radians of turn, where the torque would have
    // turned a free body by far more.
    EXPECT_GT(glm::dot(body.transform().rotation(), engine::IdentityQuat()), 0.9999f);
}

TEST_F(RigidbodyTest, DragSlowsExponentially) {
    auto& body = Body("Puck", {0.0f, 5.0f, 0.0f});
    body.SetUseGravity(false);
    body.SetDrag(1.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 50; ++i)
        physics.Simulate(0.02f); // one second
    // Drag of 1 for one second leaves 10 / e, about 3.68.
    EXPECT_NEAR(body.velocity().x, 10.0f * std::exp(-1.0f), 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    Ground();
    auto& pusher = Body("Pusher", {-2.0f, 0.5f, 0.0f}, 100.0f);
    pusher.SetKinematic(true);
    auto& crate = Body("Crate", {0.0f, 0.5f, 0.0f});
    Seconds(0.2f);
    // Sixty moves of 0.05 carry the pusher from -2 to 1. Its front face then stands at 1.5, so a
    // crate really pushed ahead has its centre near 2 or beyond.
    for (int i = 0; i < 60; ++i) {
        pusher.transform().Translate({0.05f, 0.0f, 0.0f}, engine::Space::World);
        rt.Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f) << "gravity does not move it";
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 1.5f) << "pushed ahead of it";
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
    auto& body = Body("Ball", {0.0f, 5.0f, 0.0f});
    Seconds(0.5f);
    // The value is negative, so a smaller one after the teleport means a faster fall: the move
    // changes the place and keeps the velocity.
    const float falling = body.velocity().y;
    body.transform().SetPosition({10.0f, 20.0f, 0.0f});
    physics.Simulate(0.02f);
    EXPECT_NEAR(body.transform().position().x, 10.0f, 1e-3f);
    // The tolerance leaves room for the one step of falling that follows the move.
    EXPECT_NEAR(body.transform().position().y, 20.0f, 0.2f);
    EXPECT_LT(body.velocity().y, falling) << "keeps falling from there";
}

TEST_F(RigidbodyTest, ColliderAndBodyAddedAtRunTimeDropOffAndFall) {
    // A piece carried by a hero: no physics until it drops, then it gets a box and a body.
    Ground();
    auto& hero = rt.CreateObject("Hero");
    hero.transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& piece = hero.AddChild("Piece");
    piece.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    // The piece leaves the hero before it gets a body, so the hero's transform no longer carries
    // it while physics moves it.
    piece.SetParent(nullptr);
    piece.AddComponent<engine::BoxCollider>(Vec3(0.5f));
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.AddForce({0.0f, 20.0f, 0.0f}, ForceMode::Impulse);
    float peak = 0.0f;
    // At mass 1 the impulse gives 20 a second upward, which lifts the piece about 15 units in this
    // one second.
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        peak = std::max(peak, piece.transform().position().y);
    }
    EXPECT_GT(peak, 10.0f);
    Seconds(5.0f);
    // The box is 0.5 high, so its centre rests at 0.25.
    EXPECT_NEAR(piece.transform().position().y, 0.25f, 0.05f);
}

TEST_F(RigidbodyTest, BodyLeavingTheWorldLeavesItsCollidersStatic) {
    auto& body = Body("Crate", {0.0f, 5.0f, 0.0f});
    EXPECT_EQ(physics.bodyCount(), 1);
    // Only the body is disabled; the collider on the same object stays in the world, which the ray
    // below relies on.
    body.SetEnabled(false);
    EXPECT_EQ(physics.bodyCount(), 0);
    Seconds(0.5f);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-5f) << "a static box does not fall";
    // Cast down from y = 10, the ray should meet the top of the unit box at 5 + 0.5.
    const auto hit = physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
    // An assert, not an expect, since the next lines read through the hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, body.gameObject().GetComponent<engine::BoxCollider>());
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-3f);
}

TEST_F(RigidbodyTest, BadInputIsRefusedWithAMessage) {
    auto& body = Body("Crate", {0.0f, 5.0f, 0.0f});
    // Four bad calls follow, and the count of four lines at the end means one message for each.
    engine::log::Capture capture;
    const float nan = std::nanf("");
    body.AddForce({nan, 0.0f, 0.0f}, ForceMode::Impulse);
    body.AddForceAtPosition({1.0f, 0.0f, 0.0f}, {0.0f, INFINITY, 0.0f});
    body.SetVelocity({0.0f, nan, 0.0f});
    // A refused mass leaves the old value of 1 in place.
    body.SetMass(-3.0f);
    // A NaN or infinity that got through would spread into the position in this step, which the
    // finite check would then show.
    physics.Simulate(0.02f);
    EXPECT_TRUE(std::isfinite(body.transform().position().y));
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
    EXPECT_EQ(capture.Lines().size(), 4u);
}

} // namespace
