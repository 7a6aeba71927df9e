// The running hero: its pace and turn behind the pointer, its fall, the walls that hold it,
// the heroes that never meet, the release turn after a gate, and the walk onto the finish point.

#include "engine/tween/tween_service.hpp"
#include "tests/game/run/run_world.hpp"

#include <cmath>

namespace {

using engine::Vec3;

float Yaw(const engine::GameObject& o) {
    const Vec3 f = o.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

engine::GameObject& PointerObject(const test::RunWorld& r) {
    return r.Object("Track/Section0/Pointer");
}

TEST(MoveByPointer, WithThePointerAheadItKeepsItsLineThreeBehind) {
    test::RunWorld r;
    r.StartRun();
    r.Seconds(2.0);
    const Vec3 hero = r.Hero().transform().position();
    EXPECT_NEAR(hero.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hero.y, 0.0f, 0.05f) << "on the ground";
    EXPECT_NEAR(hero.z, PointerObject(r).transform().position().z - 3.0f, 1e-4f);
    EXPECT_NEAR(Yaw(r.Hero()), 0.0f, 1e-3f);
}

TEST(MoveByPointer, TurnsTowardsAPointerAsideByFiveFrameDurationsASecond) {
    test::RunWorld r;
    r.StartRun();
    r.Frames(2);
    engine::GameObject& pointer = PointerObject(r);
    Vec3 p = pointer.transform().position();
    p.x = 4.0f;
    pointer.transform().SetPosition(p);
    float remaining = 0.0f;
    float yaw = Yaw(r.Hero());
    for (int frame = 0; frame < 20; ++frame) {
        // The pointer after its own step this frame (it steps first), against the hero after
        // its forward move: the turn takes 5 x dt of what is left.
        const Vec3 hero = r.Hero().transform().position() +
                          r.Hero().transform().forward() * (r.Movable().speed * test::kRunDt);
        const Vec3 aim = pointer.transform().position() + Vec3(0.0f, 0.0f, 10.0f * test::kRunDt);
        remaining = glm::degrees(std::atan2(aim.x - hero.x, aim.z - hero.z)) - yaw;
        const float x = r.Hero().transform().position().x;
        r.Frames(1);
        const float turned = Yaw(r.Hero()) - yaw;
        EXPECT_NEAR(turned, remaining * 5.0f * test::kRunDt, 0.02f) << "frame " << frame;
        // It moves along its heading before it turns, so the drift shows from the second frame.
        if (frame > 0) {
            EXPECT_GT(r.Hero().transform().position().x, x) << "drifts right, frame " << frame;
        }
        EXPECT_NEAR(r.Hero().transform().position().z, pointer.transform().position().z - 3.0f,
                    1e-4f);
        yaw = Yaw(r.Hero());
    }
    EXPECT_GT(remaining, 0.0f);
}

TEST(MoveByPointer, FallsAtAConstantPaceUntilItStands) {
    test::RunWorld r;
    r.StartRun();
    r.Hero().transform().SetPosition({0.0f, 3.0f, 0.0f});
    r.Frames(1);
    const float y0 = r.Hero().transform().position().y;
    r.Frames(6);
    EXPECT_NEAR(y0 - r.Hero().transform().position().y, 9.8f * 6.0f * test::kRunDt, 1e-3f);
    r.Seconds(1.0);
    EXPECT_NEAR(r.Hero().transform().position().y, 0.0f, 0.05f);
    EXPECT_TRUE(r.Hero().GetComponent<engine::CharacterMover>()->isGrounded());
}

TEST(MoveByPointer, APointerRightAtTheHeroKeepsItsHeading) {
    test::RunWorld r;
    r.StartRun();
    r.Frames(2);
    r.pointer().speed = 0.0f;
    r.Movable().speed = 0.0f;
    const engine::Quat before = r.Hero().transform().rotation();
    PointerObject(r).transform().SetPosition(r.Hero().transform().position());
    r.Frames(1);
    const engine::Quat after = r.Hero().transform().rotation();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(after[i]));
        EXPECT_NEAR(after[i], before[i], 1e-5f);
    }
}

struct WallCase {
    std::string name;
    const char* walls;
    float pointerX;
    float limit; // the hero's x never passes it (signed by side)
};

class Walls : public ::testing::TestWithParam<WallCase> {};

// The steering range reaches past the track's edges: the edges hold the hero, walls shown or not.
TEST_P(Walls, HoldTheHeroOnTheTrack) {
    const WallCase c = GetParam();
    test::RunWorld r(
        std::string(R"({"track": {"sections": [{"length": 200, "width": 12}], "walls": )") +
        c.walls + R"(},
      "pointer": {"position": [0, 0, 3]},
      "heroes": [{"type": "Korvath"}],
      "finish": {"position": [0, 0, 190], "dolly": [[6, 2, 188], [-6, 2, 194]]},
      "enemy": {"position": [0, 0, 195]},
      "zones": [{"position": [0, 0, 199]}]
    })");
    r.StartRun();
    engine::GameObject& pointer = PointerObject(r);
    Vec3 p = pointer.transform().position();
    p.x = c.pointerX;
    pointer.transform().SetPosition(p);
    float furthest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        r.Frames(1);
        furthest = std::max(furthest, std::abs(r.Hero().transform().position().x));
    }
    // The mover keeps its skin from the edge, give or take the solver's margin.
    EXPECT_LE(furthest, std::abs(c.limit) + 0.15f);
    EXPECT_GT(furthest, std::abs(c.limit) - 0.2f) << "it reached the edge";
    EXPECT_NEAR(r.Hero().transform().position().y, 0.0f, 0.05f) << "still on the ground";
}

// A 12-wide track: the edges stand at 6, the mover is 0.5 wide.
INSTANTIATE_TEST_SUITE_P(Sides, Walls,
                         ::testing::Values(WallCase{"Right", "true", 8.35f, 5.5f},
                                           WallCase{"Left", "true", -5.9f, -5.5f},
                                           WallCase{"RightWithoutWalls", "false", 8.35f, 5.5f}),
                         [](const auto& info) { return info.param.name; });

TEST(MoveByPointer, HeroesAtTheSameStartRunThroughEachOther) {
    test::RunWorld r;
    r.StartRun();
    r.Seconds(1.0);
    const Vec3 korvath = r.Hero("Korvath").transform().position();
    const Vec3 duskren = r.Hero("Duskren").transform().position();
    EXPECT_NEAR(glm::distance(korvath, duskren), 0.0f, 1e-4f);
    EXPECT_NEAR(korvath.x, 0.0f, 1e-4f) << "not pushed aside";
}

TEST(MoveByPointer, ReleasesTurnTheHeroStraightAheadOnlyAfterAGateSwitch) {
    test::RunWorld r;
    r.StartRun();
    r.Frames(2);
    // Without its pointer the hero neither turns nor is pinned: only a release turns it.
    r.Movable().Pointer = nullptr;
    r.Hero().transform().SetRotation(engine::EulerDegrees({0.0f, 30.0f, 0.0f}));
    r.Press();
    r.Release();
    r.Frames(15);
    EXPECT_NEAR(Yaw(r.Hero()), 30.0f, 1e-3f) << "before a gate a release does not turn it";

    r.Movable().ChangeCharacter();
    r.Press();
    r.Release();
    r.Frames(4);
    const float midway = Yaw(r.Hero());
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 29.0f);
    r.Frames(6); // 0.15 s from the release
    EXPECT_NEAR(Yaw(r.Hero()), 0.0f, 1e-3f);
}

TEST(MoveByPointer, WalksOntoTheFinishPointInHalfASecondAndThenCallsBack) {
    test::RunWorld r;
    r.StartRun();
    r.Frames(3);
    engine::GameObject& point = r.Object("Track/Section0/Finish/EndPoint");
    const Vec3 start = r.Hero().transform().position();
    int called = 0;
    r.Movable().OnMoveToFinishPoint(point.transform(), [&] { ++called; });
    EXPECT_FALSE(r.Movable().isRun);
    const Vec3 target{1.0f, start.y, 154.0f};
    r.Frames(9); // the look takes 0.15 s, the walk 0.5 s
    const Vec3 toTarget = target - r.Hero().transform().position();
    EXPECT_NEAR(Yaw(r.Hero()), glm::degrees(std::atan2(toTarget.x, toTarget.z)), 0.5f)
        << "it faces the point once the look is done";
    EXPECT_EQ(called, 0);
    r.Frames(20);
    EXPECT_EQ(called, 0);
    r.Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(glm::distance(r.Hero().transform().position(), target), 0.0f, 1e-4f);
    // Then it faces the point (0, 0, 1000), down the track.
    EXPECT_NEAR(Yaw(r.Hero()), glm::degrees(std::atan2(-1.0f, 1000.0f - 154.0f)), 1e-3f);
    r.Frames(30);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(glm::distance(r.Hero().transform().position(), target), 0.0f, 1e-4f);
}

TEST(MoveByPointer, HaltsForTheCinematicAndForGoodAtOnFinish) {
    test::RunWorld r;
    r.StartRun();
    auto& cinematic = *game::CinematickController::Instance();
    cinematic.StartCinematick();
    EXPECT_FALSE(r.Movable().isRun);
    r.Seconds(game::CinematickController::kLength);
    EXPECT_TRUE(r.Movable().isRun);
    r.Hero().transform().SetRotation(engine::EulerDegrees({0.0f, 40.0f, 0.0f}));
    r.gameC().OnFinish.Raise();
    EXPECT_FALSE(r.Movable().isRun);
    EXPECT_NEAR(Yaw(r.Hero()), 0.0f, 1e-3f);
}

} // namespace
