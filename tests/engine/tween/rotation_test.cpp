/*
 * Checks how rotation tweens travel as well as where they end, because different paths can end in
 * the same orientation. Most tests use linear easing and look at the object part of the way
 * through, where the angle is easy to work out. The test world runs 60 frames a second, so 30
 * frames are half of a one-second tween. Orientations are mostly compared by the angle between
 * them, since one orientation can be written with different Euler angles or quaternions.
 */
#include "tween_world.hpp"

#include <cmath>
#include <gtest/gtest.h>

using engine::EulerDegrees;
using engine::Quat;
using engine::Vec3;
using engine::tween::RotateMode;

namespace {

// The angle between two orientations, in degrees.
float AngleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. abs is needed
    // because q and -q are the same orientation, and min because rounding can push the product
    // just over 1, where acos gives NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

TEST(Rotation, ShortestWayFrom100To260PassesThrough180) {
    test::TweenWorld w;
    auto& arrow = w.Make();
    arrow.transform().SetLocalEulerAngles({0, 0, 100});
    // Going up from 100 to 260 is 160 degrees, going down is 200. Half of 160 added to 100 is 180.
    auto t = engine::tween::LocalRotate(arrow.transform(), {0, 0, 260}, 1.0f, RotateMode::Shortest,
                                        test::Linear());
    w.Frames(30);
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 180.0f, 0.1f);
    w.FramesUntilDone(t);
    EXPECT_EQ(arrow.transform().localRotation(), glm::normalize(EulerDegrees({0, 0, 260})));
}

TEST(Rotation, ShortestWayTakesTheShortSideOfTheCircle) {
    test::TweenWorld w;
    auto& o = w.Make();
    o.transform().SetEulerAngles({0, 10, 0});
    // From 10 to 350 the short way is 20 degrees down through 0, so half time is at 0. The long
    // way would be at 180 by then.
    engine::tween::Rotate(o.transform(), {0, 350, 0}, 1.0f, RotateMode::Shortest, test::Linear());
    w.Frames(30);
    EXPECT_NEAR(AngleBetween(o.transform().rotation(), EulerDegrees({0, 0, 0})), 0.0f, 0.1f);
}

TEST(Rotation, Beyond360TurnsAsManyTimesAsAsked) {
    test::TweenWorld w;
    auto& o = w.Make();
    auto t = engine::tween::Rotate(o.transform(), {0, 720, 0}, 1.0f, RotateMode::Beyond360,
                                   test::Linear());
    // Two full turns end where they began, so the final orientation cannot show that anything
    // moved. The test adds up the angle covered in each frame instead: 720 / 60 = 12 degrees, well
    // under the 180 that acos can tell apart.
    float turned = 0.0f;
    Vec3 previous = o.transform().forward();
    while (t.IsActive()) {
        w.Frames(1);
        const Vec3 f = o.transform().forward();
        turned += glm::degrees(std::acos(std::min(1.0f, glm::dot(previous, f))));
        previous = f;
    }
    EXPECT_NEAR(turned, 720.0f, 0.5f);
    EXPECT_NEAR(AngleBetween(o.transform().rotation(), engine::IdentityQuat()), 0.0f, 0.05f);
}

TEST(Rotation, LookAtEndsFacingThePoint) {
    test::TweenWorld w;
    auto& hero = w.Make();
    hero.transform().SetPosition({1, 2, 3});
    auto t = engine::tween::LookAt(hero.transform(), {4, 2, 3}, 0.15f,
                                   {.ease = engine::tween::Ease::Flash});
    w.FramesUntilDone(t);
    // The point is 3 units along x from the hero at the same height, so forward must be (1, 0, 0).
    EXPECT_NEAR(glm::length(hero.transform().forward() - Vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(Rotation, BlendableTurnsAddUpWithEachOtherAndWithDirectTurns) {
    test::TweenWorld w;
    auto& o = w.Make();
    using engine::tween::BlendableRotateBy;
    // Each blendable tween adds its own share to the rotation it finds, rather than setting one.
    BlendableRotateBy(o.transform(), {0, 90, 0}, 0.5f, engine::Space::Self, test::Linear());
    BlendableRotateBy(o.transform(), {0, 45, 0}, 1.0f, engine::Space::Self,
                      {.ease = engine::tween::Ease::InOutQuad});
    w.Frames(30);
    // After 30 frames the first tween has given its 90 degrees and the second half of its 45. A
    // tween that wrote absolute rotations would wipe out this turn; here the sum is 90 + 45 + 30 =
    // 165.
    o.transform().Rotate({0, 30, 0}); // game code turning it meanwhile
    w.Frames(40);
    EXPECT_NEAR(AngleBetween(o.transform().rotation(), EulerDegrees({0, 165, 0})), 0.0f, 0.05f);
}

TEST(Rotation, BlendableTurnKeepsTurnsBeyond360) {
    test::TweenWorld w;
    auto& o = w.Make();
    engine::tween::BlendableRotateBy(o.transform(), {0, 540, 0}, 1.0f, engine::Space::World,
                                     test::Linear());
    w.Frames(20); // a third: 180 degrees
    // By the short way 540 would be just 180, and a third of that is 60. Only a tween that keeps
    // the full turn is at 180 now.
    EXPECT_NEAR(AngleBetween(o.transform().rotation(), EulerDegrees({0, 180, 0})), 0.0f, 0.1f);
    w.Frames(40);
    // 540 - 360 = 180, the same orientation as at a third, but one whole turn later.
    EXPECT_NEAR(AngleBetween(o.transform().rotation(), EulerDegrees({0, 180, 0})), 0.0f, 0.05f);
}

} // namespace
