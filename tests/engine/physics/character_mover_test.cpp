/*
 * Drives a CharacterMover the way a game loop would and checks where it ends up on ground, ledges,
 * walls and steps. Walk is the shared driver: each frame it turns a velocity into a displacement,
 * adds a fall when the mover is off the ground, calls Move and then steps the runtime. The scene
 * pieces and the hero come from the physics fixture, with the hero's position measured at its
 * feet.
 */
#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

#include <cmath>
#include <gtest/gtest.h>

using engine::Vec3;

namespace {

class MoverTest : public test::PhysicsTest {
  public:
    // Runs frames moving by a velocity, with the runner's constant fall while in the air.
    void Walk(engine::CharacterMover& m, const Vec3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Before the first frame the runtime's delta is zero, which would make the first move
            // empty, so 1/60 stands in.
            const float dt = rt.time().DeltaTime() > 0.0f ? rt.time().DeltaTime() : 1.0f / 60.0f;
            Vec3 d = velocity * dt;
            // The fall is a constant speed, not an acceleration: about 0.163 a frame at 1/60 s.
            // The flag read here is the one left by the previous Move, so leaving the ground shows
            // in the displacement one frame later.
            if (!m.isGrounded()) d.y -= 9.8f * dt;
            m.Move(d);
            rt.Step();
        }
    }
};

TEST_F(MoverTest, StandsOnTheGround) {
    Ground();
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    Walk(m, Vec3(0.0f), 30);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(m.transform().position().y, 0.0f, 0.05f);
    Walk(m, {0.0f, 0.0f, 10.0f}, 60);
    EXPECT_TRUE(m.isGrounded()) << "walking on flat ground keeps it grounded every frame";
    EXPECT_NEAR(m.transform().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(m.transform().position().z, 10.0f, 0.2f);
}

TEST_F(MoverTest, FallsWhenNothingIsBelowAndLands) {
    Ground();
    auto& m = Mover({0.0f, 3.0f, 0.0f});
    // A tiny move down makes the mover look for ground, so the flag is known to be false before
    // the timed fall begins.
    m.Move({0.0f, -0.01f, 0.0f});
    EXPECT_FALSE(m.isGrounded());
    Walk(m, Vec3(0.0f), 10);
    EXPECT_FALSE(m.isGrounded());
    // Ten frames take 1.633 off 2.99, leaving about 1.357; the next 30 frames could fall 4.9,
    // ample to land.
    EXPECT_NEAR(m.transform().position().y, 3.0f - 0.01f - 9.8f * 10.0f / 60.0f, 0.02f)
        << "at the runner's 9.8 a second";
    Walk(m, Vec3(0.0f), 30);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(m.transform().position().y, 0.0f, 0.05f);
}

TEST_F(MoverTest, WalksOffALedgeAndFalls) {
    auto& ledge = Box("Ledge", {0.0f, -0.5f, 0.0f}, Vec3(4.0f, 1.0f, 4.0f));
    (void)ledge;
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    Walk(m, Vec3(0.0f), 5);
    ASSERT_TRUE(m.isGrounded());
    // The ledge ends at z = 2, which the centre reaches after 20 of the 30 frames. Four falling
    // frames (0.653) already put it below -0.5.
    Walk(m, {0.0f, 0.0f, 6.0f}, 30);
    EXPECT_FALSE(m.isGrounded());
    EXPECT_LT(m.transform().position().y, -0.5f);
}

TEST_F(MoverTest, WallsStopIt) {
    Ground();
    Box("Wall", {0.0f, 1.0f, 3.0f}, Vec3(10.0f, 2.0f, 1.0f)); // near face at z = 2.5
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    Walk(m, {0.0f, 0.0f, 10.0f}, 60);
    EXPECT_NEAR(m.transform().position().z, 2.0f, 0.05f) << "radius 0.5 short of the wall";
    EXPECT_TRUE(m.collisionFlags().sides);
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(MoverTest, SlidesAlongAWallItMeetsAtAnAngle) {
    Ground();
    Box("Wall", {0.0f, 1.0f, 3.0f}, Vec3(20.0f, 2.0f, 1.0f));
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    // Unhindered, this would end at x = 5, z = 5. The wall takes the z part at 2.0, and it reaches
    // to x = 10, so the mover stays beside it throughout.
    Walk(m, {5.0f, 0.0f, 5.0f}, 60);
    EXPECT_NEAR(m.transform().position().z, 2.0f, 0.05f);
    EXPECT_GT(m.transform().position().x, 4.0f) << "keeps the motion along the wall";
}

// One step height and whether a mover with a step offset of 0.3 should get onto it.
struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from MoverTest.
class Steps : public MoverTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ClimbsStepsUpToTheStepOffset) {
    Ground();
    const float h = GetParam().stepHeight;
    Box("Step", {0.0f, h / 2.0f, 4.0f}, Vec3(10.0f, h, 4.0f)); // from z = 2 to 6
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    m.SetStepOffset(0.3f);
    // Five units of travel end on top of the step, short of its far edge at 6. A step too high
    // acts as a wall and stops the capsule at 2 - 0.5 = 1.5.
    Walk(m, {0.0f, 0.0f, 5.0f}, 60);
    if (GetParam().climbs) {
        EXPECT_GT(m.transform().position().z, 4.0f);
        EXPECT_NEAR(m.transform().position().y, h, 0.05f);
        EXPECT_TRUE(m.isGrounded());
    } else {
        EXPECT_NEAR(m.transform().position().z, 1.5f, 0.05f);
        EXPECT_NEAR(m.transform().position().y, 0.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Steps,
                         ::testing::Values(StepCase{"Low", 0.2f, true},
                                           StepCase{"AtTheOffset", 0.28f, true},
                                           StepCase{"High", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoverTest, FollowsItsTransformWhenSetDirectly) {
    // The runner pins the hero's z after each move; the capsule must be where the hero is.
    Ground();
    Box("Wall", {0.0f, 1.0f, 10.0f}, Vec3(10.0f, 2.0f, 1.0f));
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    Walk(m, Vec3(0.0f), 2);
    // The near face is at z = 9.5, so the right stop is 9.0. A capsule left behind at z = 0 would
    // cover only 5 units in these 30 frames and never meet the wall.
    m.transform().SetPosition({0.0f, 0.0f, 8.0f});
    Walk(m, {0.0f, 0.0f, 10.0f}, 30);
    EXPECT_NEAR(m.transform().position().z, 9.0f, 0.05f);
}

TEST_F(MoverTest, IsPushedOutOfABoxThatAppearsAroundIt) {
    Ground();
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    Walk(m, Vec3(0.0f), 2);
    Box("Crate", {0.8f, 1.0f, 0.0f}, Vec3(1.0f, 2.0f, 1.0f)); // overlaps the capsule by 0.2
    // The velocity is zero, so the shift in x can only come from resolving the overlap.
    Walk(m, Vec3(0.0f), 2);
    EXPECT_LT(m.transform().position().x, -0.19f);
}

TEST_F(MoverTest, BodiesBumpIntoIt) {
    Ground();
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    // Body makes a unit box, whatever its name. Resting on the capsule's top at y = 2 its centre
    // is near 2.5; on the ground it would be 0.5.
    auto& ball = Body("Ball", {0.0f, 4.0f, 0.0f});
    Walk(m, Vec3(0.0f), 90);
    EXPECT_GT(ball.transform().position().y, 1.9f) << "rests on the hero's head, not inside";
}

TEST_F(MoverTest, RefusesBadDisplacementsAndWarnsWhenOutsideTheWorld) {
    Ground();
    auto& m = Mover({0.0f, 0.0f, 0.0f});
    // Capturing starts after the setup, so the count at the end covers only the moves below.
    engine::log::Capture capture;
    m.Move({std::nanf(""), 0.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(m.transform().position().x));
    m.SetEnabled(false);
    m.Move({1.0f, 0.0f, 0.0f});
    // The second move while disabled is applied as well, but adds no second warning.
    m.Move({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(m.transform().position().x, 2.0f, 1e-5f) << "moves without collisions";
    EXPECT_EQ(capture.Lines().size(), 2u) << "one refusal, one warning";
}

} // namespace
