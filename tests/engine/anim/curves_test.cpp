/*
 * Checks the data that animation and particles sample: keyed curves, colour gradients, bone tracks
 * and clip definitions. Curves and tracks are evaluated between and beyond their keys, and a clip
 * built from faulty values must come out repaired, with a log line for each fault.
 */
#include "anim_fixture.hpp"
#include "engine/anim/keyframes.hpp"
#include "engine/anim/life_curves.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
    float t;
    float expected;
};

class KeyedCurve : public ::testing::TestWithParam<CurveCase> {};

// Keys given out of order: 0 -> 2 at 0.5 -> 1 at 1.
TEST_P(KeyedCurve, InterpolatesBetweenKeysAndHoldsAtTheEnds) {
    const engine::FloatCurve curve({{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}});
    EXPECT_NEAR(curve.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// 0.25 lies half way from 0 to 2 and gives 1; 0.75 lies half way from 2 to 1 and gives 1.5. Times
// before the first or after the last key take that key's value.
INSTANTIATE_TEST_SUITE_P(FloatCurve, KeyedCurve,
                         ::testing::Values(CurveCase{-1.0f, 0.0f}, CurveCase{0.0f, 0.0f},
                                           CurveCase{0.25f, 1.0f}, CurveCase{0.5f, 2.0f},
                                           CurveCase{0.75f, 1.5f}, CurveCase{1.0f, 1.0f},
                                           CurveCase{3.0f, 1.0f}));

// 1 and white are neutral factors, so a start size or colour multiplied by them stays as it was.
TEST(LifeCurves, UnsetOnesChangeNothing) {
    EXPECT_EQ(engine::FloatCurve().Evaluate(0.3f), 1.0f);
    EXPECT_EQ(engine::ColorGradient().Evaluate(0.3f), engine::Color::White());
}

TEST(Keyframes, RotationTrackTakesTheShorterWayAndPositionTrackIsLinear) {
    const engine::BoneTrack turn =
        engine::RotationTrack("arm", {{0.0f, engine::AngleAxisDegrees(170.0f, engine::kUp)},
                                      {1.0f, engine::AngleAxisDegrees(-170.0f, engine::kUp)}});
    engine::BonePose pose;
    turn.pose(0.5f, pose);
    // The short way covers 20 degrees through 180, the long way would pass through 0. A quaternion
    // and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(pose.rotation, engine::AngleAxisDegrees(180.0f, engine::kUp))),
                1.0f, 1e-5f);
    EXPECT_EQ(pose.position, engine::Vec3(0.0f)); // untouched channel

    const engine::BoneTrack slide =
        engine::PositionTrack("arm", {{0.2f, {0, 0, 0}}, {0.6f, {4, 0, 0}}});
    // The time is 0.3 into the 0.4 s between the keys: three quarters of 4 is 3.
    slide.pose(0.5f, pose);
    EXPECT_NEAR(pose.position.x, 3.0f, 1e-5f);
    slide.pose(0.9f, pose);
    EXPECT_NEAR(pose.position.x, 4.0f, 1e-5f);
}

TEST(AnimationClip, BadDefinitionsAreRepairedAndReported) {
    engine::log::Capture log;
    const engine::AnimationClip clip(
        {.name = "bad",
         .duration = 0.0f,
         .tracks = {{"", [](float, engine::BonePose&) {}}, {"arm", nullptr}},
         .events = {{5.0f, "Late"}, {-1.0f, "Early"}, {0.5f, ""}}});
    // The zero length becomes 1, and the late event is then pulled back to that new end.
    EXPECT_EQ(clip.duration(), 1.0f);
    EXPECT_TRUE(clip.tracks().empty());
    ASSERT_EQ(clip.events().size(), 2u);
    // Repaired times decide the order: "Early", raised to 0, now precedes "Late".
    EXPECT_EQ(clip.events()[0].function, "Early");
    EXPECT_EQ(clip.events()[0].time, 0.0f);
    EXPECT_EQ(clip.events()[1].time, 1.0f);
    // One line each for the length, the track without a bone, the track without a function, the
    // late event, the early event and the unnamed event.
    EXPECT_EQ(log.Lines().size(), 6u);
}

} // namespace
