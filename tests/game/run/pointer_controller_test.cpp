// The steering point: its advance, drags and their clamp, the release snap, the speed factor
// and its states through the run.

#include "tests/game/run/run_world.hpp"

#include <string>

namespace {

using engine::Vec3;

constexpr float kScreenWidth = 720.0f; // the headless interface's width in pixels

// Screen fraction of a drag that moves the pointer by `units` in one frame.
float DragFraction(float units) {
    return units / (game::PointerController::kDragFactor * test::kRunDt) / kScreenWidth;
}

void SetX(engine::GameObject& o, float x) {
    Vec3 p = o.transform().position();
    p.x = x;
    o.transform().SetPosition(p);
}

float X(const engine::GameObject& o) {
    return o.transform().position().x;
}

TEST(PointerController, BeforeTheFirstTouchItStaysAndIgnoresDrags) {
    test::RunWorld r;
    const Vec3 start = r.pointer().transform().position();
    r.Frames(30);
    EXPECT_FALSE(r.pointer().isMove);
    EXPECT_EQ(r.pointer().transform().position(), start);
    EXPECT_EQ(r.Movable().isRun, false);
    EXPECT_EQ(r.Hero().transform().position(), Vec3(0.0f));
}

TEST(PointerController, RunsAtItsSpeedFromTheFirstTouch) {
    test::RunWorld r;
    r.StartRun();
    const float z = r.pointer().transform().position().z;
    r.Frames(60);
    EXPECT_TRUE(r.pointer().isMove);
    EXPECT_NEAR(r.pointer().transform().position().z - z, 10.0f, 1e-3f);
    // The hero keeps 3 behind, straight ahead.
    EXPECT_NEAR(r.Hero().transform().position().z, r.pointer().transform().position().z - 3.0f,
                1e-4f);
    EXPECT_NEAR(X(r.Hero()), 0.0f, 1e-4f);
}

struct DragCase {
    std::string name;
    float from;     // pointer x before the drag
    float dx;       // the drag's x movement, in units it would move the pointer
    float dy;       // screen fraction of vertical movement
    float expected; // pointer x after it
};

class PointerDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(PointerDrag, MovesSidewaysWithinTheClamp) {
    const DragCase c = GetParam();
    test::RunWorld r;
    r.StartRun();
    r.Press(0.5f, 0.5f);
    SetX(r.Object("Track/Section0/Pointer"), c.from);
    r.Drag(0.5f + DragFraction(c.dx), 0.5f + c.dy);
    EXPECT_NEAR(X(r.Object("Track/Section0/Pointer")), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerDrag,
    ::testing::Values(DragCase{"Right", 1.0f, 2.0f, 0.0f, 3.0f},
                      DragCase{"Left", 1.0f, -3.0f, 0.0f, -2.0f},
                      DragCase{"PastTheRightBound", 8.0f, 2.0f, 0.0f, 8.35f},
                      DragCase{"PastTheLeftBound", -5.0f, -2.0f, 0.0f, -5.9f},
                      DragCase{"UpOnly", 2.0f, 0.0f, 0.2f, 2.0f},
                      DragCase{"UpOnlyFromLeftOfTheRange", -7.0f, 0.0f, 0.2f, -5.9f},
                      DragCase{"UpOnlyFromRightOfTheRange", 9.0f, 0.0f, -0.2f, 8.35f}),
    [](const auto& info) { return info.param.name; });

struct ReleaseCase {
    std::string name;
    float hero;
    float pointer;
    float expected;
};

class PointerRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(PointerRelease, SnapsBackNearTheHero) {
    const ReleaseCase c = GetParam();
    test::RunWorld r;
    r.StartRun();
    r.Press();
    SetX(r.Hero(), c.hero);
    SetX(r.Object("Track/Section0/Pointer"), c.pointer);
    r.Release();
    EXPECT_NEAR(X(r.Object("Track/Section0/Pointer")), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRelease,
    ::testing::Values(
        // Nearer than 5: 15 % of the gap beyond the hero, on the far side from the centre.
        ReleaseCase{"HeroAtCentrePointerRight", 0.0f, 2.0f, -0.3f},
        ReleaseCase{"HeroLeftPointerFurtherLeft", -2.0f, -6.0f, -2.6f},
        ReleaseCase{"HeroRightPointerFurtherRight", 6.0f, 8.0f, 6.3f},
        // 5 or more: half a unit on the centre's side of the hero.
        ReleaseCase{"HeroRightPointerFarLeft", 3.0f, -3.0f, 2.5f},
        ReleaseCase{"HeroLeftPointerFarRight", -3.0f, 4.0f, -2.5f},
        ReleaseCase{"ExactlyFive", 1.0f, 6.0f, 0.5f},
        // The snap is not clamped to the steering range.
        ReleaseCase{"OutsideTheRange", -7.0f, -5.9f, -7.165f}),
    [](const auto& info) { return info.param.name; });

TEST(PointerController, AReleaseWithoutAHeroLeavesThePointer) {
    test::RunWorld r;
    r.StartRun();
    r.Press();
    SetX(r.Object("Track/Section0/Pointer"), 2.0f);
    r.pointer().Mover = nullptr;
    r.Release();
    EXPECT_FLOAT_EQ(X(r.Object("Track/Section0/Pointer")), 2.0f);
}

struct SpeedCase {
    std::string raises; // F: OnAllFilled, D: OnAllDisfilled
    bool multiplied;
};

class SpeedFactor : public ::testing::TestWithParam<SpeedCase> {};

// The pointer, the hero and a lying piece apply the all-filled factor once and take it back
// once, whatever repeats.
TEST_P(SpeedFactor, AppliesOnceAndReturns) {
    const SpeedCase c = GetParam();
    test::RunWorld r(R"({
      "track": {"sections": [{"length": 200}]},
      "pointer": {"position": [0, 0, 3]},
      "heroes": [{"type": "Korvath"}],
      "pieces": [{"slot": "Head", "position": [0, 1, 120], "initialLook": "Korvath"}],
      "finish": {"position": [0, 0, 150], "dolly": [[6, 2, 148], [-6, 2, 154]]},
      "enemy": {"position": [0, 0, 159]},
      "zones": [{"position": [0, 0, 172]}]
    })");
    r.StartRun();
    for (const char e : c.raises)
        (e == 'F' ? r.gameC().OnAllFilled : r.gameC().OnAllDisfilled).Raise();
    const auto& piece = *r.Object("Track/Section0/Piece_Head_0").GetComponent<game::Snapable>();
    EXPECT_FLOAT_EQ(r.pointer().speed, c.multiplied ? 12.0f : 10.0f);
    EXPECT_FLOAT_EQ(r.Movable().speed, c.multiplied ? 10.435f * 1.2f : 10.435f);
    EXPECT_FLOAT_EQ(piece.speed, c.multiplied ? 50.0f : 25.0f);
    EXPECT_EQ(r.pointer().isMultiplayed, c.multiplied);
    EXPECT_EQ(r.Movable().isMultiplayed, c.multiplied);
    EXPECT_EQ(piece.isMultiplayed, c.multiplied);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SpeedFactor,
                         ::testing::Values(SpeedCase{"F", true}, SpeedCase{"FF", true},
                                           SpeedCase{"FFD", false}, SpeedCase{"D", false},
                                           SpeedCase{"FDF", true}, SpeedCase{"FDD", false}),
                         [](const auto& info) { return info.param.raises; });

TEST(PointerController, PausesForTheCinematicAndResumesAfterIt) {
    test::RunWorld r;
    r.StartRun();
    game::CinematickController::Instance()->StartCinematick();
    EXPECT_FALSE(r.pointer().isMove);
    const Vec3 paused = r.pointer().transform().position();
    r.Press();
    r.Drag(0.9f);
    r.Frames(10);
    EXPECT_EQ(r.pointer().transform().position(), paused) << "drags reach no handler";
    r.Release();
    EXPECT_EQ(r.pointer().transform().position(), paused) << "nor releases";

    r.Seconds(game::CinematickController::kLength);
    EXPECT_EQ(r.Count("OnEndCinematick"), 1);
    EXPECT_TRUE(r.pointer().isMove);
    r.Press();
    r.Drag(0.5f + DragFraction(1.0f));
    EXPECT_NEAR(X(r.Object("Track/Section0/Pointer")), 1.0f, 1e-3f);
    // OnFinish pauses it again.
    r.gameC().OnFinish.Raise();
    EXPECT_FALSE(r.pointer().isMove);
}

TEST(PointerController, StopsAtTheLevelEnd) {
    test::RunWorld r;
    r.StartRun();
    r.gameC().LevelEnd(false);
    EXPECT_FALSE(r.pointer().isMove);
    const Vec3 stopped = r.pointer().transform().position();
    r.Press();
    r.Drag(0.9f);
    r.Frames(5);
    EXPECT_EQ(r.pointer().transform().position(), stopped);
    // Nor does a cinematic end wake it.
    game::CinematickController::Instance()->StartCinematick();
    r.Seconds(game::CinematickController::kLength + 0.1);
    EXPECT_FALSE(r.pointer().isMove);
}

} // namespace
