/*
 * Checks that shakes of position and rotation return to their start, stay within the strength of
 * each axis and repeat exactly for the same seed. RecordShake builds a fresh world from a seed,
 * steps one shake to its end and returns the offset after each frame; the table test holds such
 * recordings against the settings and against each other. Two further tests cover the fade-out and
 * settings that are out of range.
 */
#include "engine/core/log.hpp"
#include "tween_world.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vec3;
using engine::tween::Ease;
using engine::tween::ShakeOptions;

namespace {

enum class What { Position, Rotation };

struct ShakeCase {
    const char* name;
    What what;
    ShakeOptions shake;
    Ease ease;
};

class Shakes : public ::testing::TestWithParam<ShakeCase> {};

// Local offsets from the start, frame by frame.
std::vector<Vec3> RecordShake(const ShakeCase& c, std::uint64_t seed) {
    test::TweenWorld w(seed);
    auto& o = w.Make();
    // The start is away from zero on each axis, so a shake that settled on zero instead of its
    // start would fail the check at the end.
    o.transform().SetLocalPosition({3, -2, 7});
    o.transform().SetLocalEulerAngles({10, 20, 30});
    const Vec3 p0 = o.transform().localPosition();
    const engine::Quat r0 = o.transform().localRotation();
    auto t = c.what == What::Position
                 ? engine::tween::ShakePosition(o.transform(), 0.5f, c.shake, {.ease = c.ease})
                 : engine::tween::ShakeRotation(o.transform(), 0.5f, c.shake, {.ease = c.ease});
    std::vector<Vec3> path;
    while (t.IsActive()) {
        w.Frames(1);
        if (c.what == What::Position) {
            path.push_back(o.transform().localPosition() - p0);
        } else {
            // The turn since the start, seen in the start's own frame. Subtracting Euler angles
            // would not give it, because the start is already turned on three axes.
            const engine::Quat d = glm::inverse(r0) * o.transform().localRotation();
            path.push_back(glm::degrees(glm::eulerAngles(d)));
        }
    }
    // It ends where it began.
    if (c.what == What::Position)
        EXPECT_EQ(o.transform().localPosition(), p0);
    else
        EXPECT_NEAR(std::abs(glm::dot(o.transform().localRotation(), r0)), 1.0f, 1e-6f);
    return path;
}

TEST_P(Shakes, EndWhereTheyBeganStayWithinStrengthAndReplayWithTheSeed) {
    const ShakeCase& c = GetParam();
    const auto path = RecordShake(c, 7);
    // At 60 frames a second 0.5 s is 30 frames; one fewer is accepted.
    ASSERT_GE(path.size(), 29u);
    Vec3 largest(0.0f);
    for (const Vec3& offset : path)
        largest = glm::max(largest, glm::abs(offset));
    for (int axis = 0; axis < 3; ++axis) {
        const float strength = c.shake.strength[axis];
        EXPECT_LE(largest[axis], strength + 0.01f) << "axis " << axis;
        // The general bound would still let an unshaken axis drift by 0.01, so a strength of 0
        // gets a tighter one.
        if (strength == 0.0f) {
            EXPECT_LT(largest[axis], 1e-3f) << "axis " << axis;
        }
    }
    bool shook = false; // it did shake, on some axis with a strength
    // One axis passing 30 % of its strength is enough, for example more than 4.5 for a strength of
    // 15. Without this a shake that never moved would pass the bounds above.
    for (int axis = 0; axis < 3; ++axis)
        shook = shook ||
                (c.shake.strength[axis] > 0.0f && largest[axis] > 0.3f * c.shake.strength[axis]);
    EXPECT_TRUE(shook);
    if (c.shake.snapping) {
        for (const Vec3& offset : path)
            EXPECT_EQ(offset, glm::round(offset));
    }
    // The second recording comes from a new world with the same seed, and the paths are compared
    // without tolerance.
    EXPECT_EQ(RecordShake(c, 7), path);
    // One axis without randomness has only two paths (which way first); others vary by seed.
    if (c.shake.randomness > 0.0f) {
        EXPECT_NE(RecordShake(c, 8), path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shakes,
    ::testing::Values(
        ShakeCase{"Position", What::Position, {.strength = {15, 15, 0}}, Ease::OutQuad},
        ShakeCase{"PositionInOutElastic",
                  What::Position,
                  {.strength = {15, 15, 0}, .vibrato = 10, .randomness = 90},
                  Ease::InOutElastic},
        ShakeCase{"PositionSnappedNoFade",
                  What::Position,
                  {.strength = {6, 3, 2}, .snapping = true, .fadeOut = false},
                  Ease::Linear},
        ShakeCase{"PositionOneAxisNoRandomness",
                  What::Position,
                  {.strength = {0, 0, 1}, .vibrato = 20, .randomness = 0},
                  Ease::Linear},
        ShakeCase{"Rotation", What::Rotation, {.strength = {0, 0, 20}}, Ease::InOutElastic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shake, FadingOutEndsGentlerThanItBegan) {
    test::TweenWorld w;
    auto& o = w.Make();
    // The object is left where it was made, at the origin, so its local position is already the
    // offset.
    auto t = engine::tween::ShakePosition(o.transform(), 1.0f,
                                          {.strength = {1, 1, 1}, .vibrato = 20}, test::Linear());
    float early = 0.0f;
    float late = 0.0f;
    for (int frame = 1; t.IsActive(); ++frame) {
        w.Frames(1);
        const float size = glm::length(o.transform().localPosition());
        // Of about 60 frames, the first quarter is compared with those from 48 on, the last fifth.
        if (frame <= 15) early = std::max(early, size);
        if (frame >= 48) late = std::max(late, size);
    }
    EXPECT_LT(late, early * 0.4f);
}

TEST(Shake, BadSettingsAreNamedAndBroughtIntoRange) {
    test::TweenWorld w;
    auto& o = w.Make();
    // The capture has to exist before the tween is made, since the messages are logged while it is
    // being made.
    engine::log::Capture capture;
    auto t = engine::tween::ShakePosition(o.transform(), 0.5f, {.vibrato = 0, .randomness = 500});
    EXPECT_TRUE(capture.Contains("vibrato must be 1 or more, got 0"));
    EXPECT_TRUE(capture.Contains("randomness must be 0..180 degrees, got 500; using 180"));
    EXPECT_GT(w.FramesUntilDone(t), 0);
    EXPECT_EQ(o.transform().localPosition(), Vec3(0.0f));
}

} // namespace
