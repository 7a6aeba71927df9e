/*
 * Checks a path through waypoints and the camera body that rides on it. The path tests evaluate
 * positions and tangents directly, without running frames: through the waypoints, past the ends,
 * looped, and in three kinds of units. The last test joins the parts: a tween writes the dolly's
 * path position frame by frame, the body places its virtual camera there, and the brain carries
 * the real camera along.
 */
#include "camera_world.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/camera/tracked_dolly.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>
#include <string>

using engine::Vec3;
using engine::camera::DollyPath;
using engine::camera::PathUnits;

namespace {

struct DollyFixture : ::testing::Test {
    test::CameraWorld w;
    // The path's object stands away from the origin, so a result left in local coordinates would
    // be 100 units off.
    engine::GameObject& pathObject = w.Object("path", {100, 0, 0});
    // Five waypoints, so path positions run 0..4 as the cinematic camera's do.
    DollyPath& path = pathObject.AddComponent<DollyPath>(
        std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 2, 10}, {0, 2, 20}});
};

TEST_F(DollyFixture, PassesExactlyThroughEveryWaypointInWorldSpace) {
    // The turn makes local and world axes differ too: waypoint 1, local (10, 0, 0), ends up at
    // world (100, 0, -10).
    pathObject.transform().SetEulerAngles({0, 90, 0});
    for (int i = 0; i < 5; ++i) {
        const Vec3 expected =
            pathObject.transform().TransformPoint(path.waypoints()[static_cast<std::size_t>(i)]);
        EXPECT_LT(test::Distance(path.EvaluatePosition(static_cast<float>(i)), expected), 1e-4f)
            << i;
    }
}

TEST_F(DollyFixture, IsSmoothAcrossWaypoints) {
    // Just the inner waypoints, as an open path has nothing on the far side of its ends.
    for (float at : {1.0f, 2.0f, 3.0f}) {
        const Vec3 before = path.EvaluateTangent(at - 1e-3f);
        const Vec3 after = path.EvaluateTangent(at + 1e-3f);
        // For unit tangents this allows a turn of about 2.6 degrees. Straight segments would fail
        // at waypoint 1, where the way turns from +x to +z and the dot product would be 0.
        EXPECT_GT(glm::dot(before, after), 0.999f) << "at " << at;
        // And the position moves continuously.
        EXPECT_LT(
            test::Distance(path.EvaluatePosition(at - 1e-3f), path.EvaluatePosition(at + 1e-3f)),
            0.05f);
    }
}

TEST_F(DollyFixture, OutOfRangePositionsClampOnAnOpenPathAndWrapOnALoop) {
    EXPECT_EQ(path.EvaluatePosition(-3.0f), path.EvaluatePosition(0.0f));
    EXPECT_EQ(path.EvaluatePosition(9.0f), path.EvaluatePosition(4.0f));
    path.SetLooped(true);
    // Closing the loop adds a segment from waypoint 4 back to waypoint 0, so the range grows from
    // 4 to 5.
    EXPECT_FLOAT_EQ(path.MaxPosition(), 5.0f);
    EXPECT_LT(test::Distance(path.EvaluatePosition(5.0f), path.EvaluatePosition(0.0f)), 1e-4f);
    // Wrapping takes off or adds whole rounds of 5: 6.5 becomes 1.5, and -0.5 below becomes 4.5.
    EXPECT_LT(test::Distance(path.EvaluatePosition(6.5f), path.EvaluatePosition(1.5f)), 1e-4f);
    EXPECT_LT(test::Distance(path.EvaluatePosition(-0.5f), path.EvaluatePosition(4.5f)), 1e-4f);
}

// One position in one kind of unit, with the point it must give.
struct UnitsCase {
    const char* name;
    float position;
    PathUnits units;
    Vec3 local; // on a straight path of three waypoints 0, 10, 20 along x
};

class Units : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(Units, MapToTheSamePlaces) {
    test::CameraWorld w;
    // On a straight, evenly spaced path 20 long the units convert by hand: waypoint 1.5 is x = 15,
    // and normalized 0.25 is 0.25 * 20 = 5. The object stands at the origin, so local and world
    // points agree.
    auto& path = w.Object("path").AddComponent<DollyPath>(
        std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_NEAR(path.Length(), 20.0f, 1e-3f);
    const Vec3 p = path.EvaluatePosition(GetParam().position, GetParam().units);
    EXPECT_LT(test::Distance(p, GetParam().local), 1e-3f) << p.x;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Units,
    ::testing::Values(UnitsCase{"WaypointsMiddle", 1.5f, PathUnits::Waypoints, {15, 0, 0}},
                      UnitsCase{"WaypointsSecond", 1.0f, PathUnits::Waypoints, {10, 0, 0}},
                      UnitsCase{"Distance", 7.5f, PathUnits::Distance, {7.5f, 0, 0}},
                      UnitsCase{"DistancePastTheEnd", 25.0f, PathUnits::Distance, {20, 0, 0}},
                      UnitsCase{"Normalized", 0.25f, PathUnits::Normalized, {5, 0, 0}},
                      UnitsCase{"NormalizedEnd", 1.0f, PathUnits::Normalized, {20, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DollyPathInput, BadOrMissingWaypointsAreHandled) {
    test::CameraWorld w;
    auto& o = w.Object("path", {1, 2, 3});
    auto& path = o.AddComponent<DollyPath>();
    EXPECT_EQ(path.EvaluatePosition(2.0f), Vec3(1, 2, 3)); // no waypoints: the object itself
    engine::log::Capture capture;
    // The middle waypoint is dropped and the later one moves up, so position 1 now means (0, 0,
    // 4), which is (1, 2, 7) from the object at (1, 2, 3).
    path.SetWaypoints({{0, 0, 0}, {std::nanf(""), 0, 0}, {0, 0, 4}});
    EXPECT_TRUE(capture.Contains("1 waypoint(s) with non-finite coordinates left out"));
    EXPECT_EQ(path.waypoints().size(), 2u);
    EXPECT_EQ(path.EvaluatePosition(1.0f), Vec3(1, 2, 7));
}

// The cinematic camera: its dolly position moved from 0 to 4 (here by a tween) while it looks
// at the hero.
TEST_F(DollyFixture, TheCameraRidesThePathAsItsPositionIsMoved) {
    auto& cinematic = w.Virtual("cinematic", 999);
    auto& dolly = cinematic.SetBody<engine::camera::TrackedDolly>();
    dolly.path = &path;
    // A handle that can be tested after the body is gone, unlike the plain reference above.
    engine::Ref<engine::camera::TrackedDolly> held =
        cinematic.GetBody<engine::camera::TrackedDolly>();
    auto* d = &dolly;
    // The tween reads and writes through a raw pointer, so the body has to outlive it. The camera
    // is destroyed below, after the tween has ended.
    auto t = engine::tween::To<float>(
        w.rt, [d] { return d->pathPosition; }, [d](const float& v) { d->pathPosition = v; }, 4.0f,
        2.0f, {.ease = engine::tween::Ease::Linear});
    w.Frames(60);
    // Linear from 0 to 4 in two seconds: one second gives 2.
    EXPECT_NEAR(dolly.pathPosition, 2.0f, 1e-3f);
    EXPECT_LT(test::Distance(w.CameraPosition(), path.EvaluatePosition(2.0f)), 1e-3f);
    w.Frames(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(w.CameraPosition(), path.EvaluatePosition(4.0f));
    EXPECT_TRUE(held);
    w.rt.Destroy(cinematic.gameObject());
    // Destruction happens at the end of a frame, so one must run before the handle turns false.
    w.Frames(1);
    EXPECT_FALSE(held); // the body went with its camera
}

} // namespace
