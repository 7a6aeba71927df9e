/*
 * Checks the mapping between screen points and the world, and which camera counts as the main one.
 * A screen point is in pixels from the bottom left, with the depth along the view direction as its
 * third value. The fixture poses the real camera and computes the same mapping by hand, so the
 * camera's methods are compared with an independent result as well as with each other. These tests
 * run no frames, so the pose set on the camera stays as it is.
 */
#include "camera_world.hpp"
#include "engine/core/log.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using engine::Vec2;
using engine::Vec3;

namespace {

struct ScreenFixture : ::testing::Test {
    test::CameraWorld w;
    const Vec2 screen{1080, 1920};
    ScreenFixture() {
        // Position, pitch and yaw are all non-zero, so leaving one of them out of the mapping
        // would show.
        w.camera->transform().SetPosition({2, 5, -10});
        w.camera->transform().SetEulerAngles({20, 30, 0});
        w.camera->SetFieldOfView(60.0f);
    }
    // The camera-space point for a screen point at a depth.
    Vec3 Local(const Vec3& s) const {
        // Half of the 60 degree field of view, which is the vertical one. The horizontal half
        // follows from the aspect ratio.
        const float tanV = std::tan(glm::radians(30.0f));
        const float tanH = tanV * screen.x / screen.y;
        // Pixels become -1..1 across the screen and are then scaled by the half extent at that
        // depth. The top right corner at depth 25 gives about (8.12, 14.43, 25).
        return {(s.x / screen.x * 2 - 1) * tanH * s.z, (s.y / screen.y * 2 - 1) * tanV * s.z, s.z};
    }
};

struct PointCase {
    const char* name;
    Vec3 screen; // pixels, and depth
};

// The fixture already derives from Test, so the parameter comes from the interface class.
// TestWithParam would bring in a second Test base.
class ScreenPoints : public ScreenFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ScreenPoints, GoToTheWorldAndBack) {
    const Vec3 s = GetParam().screen;
    const Vec3 world = w.camera->ScreenToWorldPoint(s, screen);
    const auto& t = w.camera->transform();
    // The round trip below would also pass if both directions shared one mistake, so the world
    // point is first compared with the hand-made one.
    EXPECT_LT(test::Distance(world, t.position() + t.rotation() * Local(s)), 1e-3f);
    const Vec3 back = w.camera->WorldToScreenPoint(world, screen);
    EXPECT_NEAR(back.x, s.x, 0.01f);
    EXPECT_NEAR(back.y, s.y, 0.01f);
    EXPECT_NEAR(back.z, s.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenPoints,
    ::testing::Values(PointCase{"Centre", {540, 960, 10}}, PointCase{"BottomLeft", {0, 0, 5}},
                      PointCase{"TopRight", {1080, 1920, 25}}, PointCase{"Off", {-200, 2500, 3}},
                      PointCase{"NearPlane", {300, 1500, 0.3f}}, PointCase{"Far", {900, 100, 800}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFixture, TheCentreLooksAlongTheCameraAndTheNearPlaneIsItsClipDistance) {
    const auto& t = w.camera->transform();
    const Vec3 centre = w.camera->ScreenToWorldPoint(Vec3(540, 960, 10), screen);
    EXPECT_LT(test::Distance(centre, t.position() + t.forward() * 10.0f), 1e-4f);
    // The same pixel without a depth: the near clip distance takes its place.
    const Vec3 near = w.camera->ScreenToWorldPointAtNearPlane({540, 960}, screen);
    EXPECT_LT(test::Distance(near, t.position() + t.forward() * w.camera->nearClipPlane()), 1e-5f);
    // Up on the screen is up for the camera, right is right.
    const Vec3 above = w.camera->ScreenToWorldPoint(Vec3(540, 1900, 10), screen);
    const Vec3 right = w.camera->ScreenToWorldPoint(Vec3(1000, 960, 10), screen);
    EXPECT_GT(glm::dot(above - centre, t.up()), 0.0f);
    EXPECT_GT(glm::dot(right - centre, t.right()), 0.0f);
}

TEST_F(ScreenFixture, ARayStartsOnTheNearPlaneThroughThePoint) {
    const auto ray = w.camera->ScreenPointToRay({200, 400}, screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // A second point behind the same pixel, deeper in the scene. The line from the ray's origin to
    // it must run along the ray.
    const Vec3 far = w.camera->ScreenToWorldPoint(Vec3(200, 400, 50), screen);
    EXPECT_GT(glm::dot(glm::normalize(far - ray.origin), ray.direction), 0.99999f);
    // The third screen value is a depth, so at the ray's start it must equal the near clip
    // distance.
    EXPECT_NEAR(w.camera->WorldToScreenPoint(ray.origin, screen).z, w.camera->nearClipPlane(),
                1e-4f);
}

TEST_F(ScreenFixture, AgreesWithTheRenderersMatrices) {
    const Vec3 world{4, 3, 12};
    const Vec3 s = w.camera->WorldToScreenPoint(world, screen);
    const engine::Vec4 clip = w.camera->projectionMatrix(screen.x / screen.y) *
                              w.camera->viewMatrix() * engine::Vec4(world, 1.0f);
    // Dividing by w gives -1..1, which is moved to 0..1 and scaled to pixels. Neither axis is
    // flipped, so y grows upwards in both mappings.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * screen.x, s.x, 0.05f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * screen.y, s.y, 0.05f);
}

TEST_F(ScreenFixture, APointBehindTheCameraHasANegativeDepth) {
    const auto& t = w.camera->transform();
    EXPECT_LT(w.camera->WorldToScreenPoint(t.position() - t.forward() * 3.0f, screen).z, 0.0f);
    // A point beside the camera has depth 0, where a plain perspective division would give
    // infinity or NaN.
    const Vec3 inPlane = w.camera->WorldToScreenPoint(t.position() + t.right(), screen);
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST_F(ScreenFixture, ABadScreenSizeIsNamedAndTheRigsUsed) {
    engine::log::Capture capture;
    const Vec3 s = w.camera->WorldToScreenPoint({0, 0, 0}, {0, 0});
    EXPECT_TRUE(capture.Contains("a screen of 0x0 pixels cannot be mapped; using 1080x1920"));
    // The call without a size uses the rig's, so the two results must be identical.
    EXPECT_EQ(s, w.camera->WorldToScreenPoint({0, 0, 0}));
    w.rt.Module<engine::camera::CameraRig>().SetScreenSize({std::nanf(""), 5});
    EXPECT_TRUE(capture.Contains("camera rig: a screen of nanx5 pixels is refused"));
    // The refused size leaves the earlier one in place, though only its width was bad.
    EXPECT_EQ(w.rt.Module<engine::camera::CameraRig>().screenSize(), Vec2(1080, 1920));
}

TEST(MainCamera, IsTheTaggedOneOrElseTheFirst) {
    test::CameraWorld w;
    auto& other = w.Object("other").AddComponent<engine::camera::Camera>();
    EXPECT_EQ(engine::camera::Camera::Main(w.rt), w.camera);
    // The steps build on each other: with the tagged camera's object inactive, the untagged one
    // takes over. Once that is disabled too, no camera is left and the result is null.
    w.mainObject->SetActive(false);
    EXPECT_EQ(engine::camera::Camera::Main(w.rt), &other);
    other.SetEnabled(false);
    EXPECT_EQ(engine::camera::Camera::Main(w.rt), nullptr);
}

} // namespace
