// The small camera components: the position follower, the gyroscope tilt within its limits,
// and the helper that parks the main camera at prepared points.

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/still_gyroscope.hpp"
#include "engine/scene/runtime.hpp"
#include "game/camera/CameraParallax.hpp"
#include "game/camera/MiniSceneHelper.hpp"
#include "game/camera/PointDependenceForCamera.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Vec3;

// Brings an angle read as 0 to 360 into the signed form the cases are written in: 357 becomes -3,
// while 180 and anything below it stays as it is.
float Fixed(float a) {
    return a > 180.0f ? a - 360.0f : a;
}

// The positions are compared exactly and after a single Step, so a follower that lagged by a frame
// or eased towards its target would fail. Only the position may be taken over: the yaw of 20 set
// at the start must still be there after three moves.
TEST(PointDependenceForCamera, TakesTheTargetPositionInTheSameFrameAndKeepsItsRotation) {
    engine::Runtime rt;
    auto& target = rt.CreateObject("target");
    auto& follower = rt.CreateObject("follower");
    follower.transform().SetEulerAngles({10, 20, 0});
    auto& follow = follower.AddComponent<game::PointDependenceForCamera>(target);
    // The list ends at the origin, which is where the follower must still stand once its target is
    // taken away below.
    for (const Vec3 p : {Vec3(1, 2, 3), Vec3(-4, 0, 12), Vec3(0, 0, 0)}) {
        target.transform().SetPosition(p);
        rt.Step();
        EXPECT_EQ(follower.transform().position(), p);
    }
    EXPECT_NEAR(follower.transform().eulerAngles().y, 20.0f, 1e-3f);
    follow.TransformForMoveTo = nullptr;
    // The old target moves on after the reference is cleared, so a follower that still tracked it
    // would end at (9, 9, 9).
    target.transform().SetPosition({9, 9, 9});
    rt.Step();
    EXPECT_EQ(follower.transform().position(), Vec3(0, 0, 0)) << "without a target it stays";
}

// The start angles go to two different objects: x to the camera and y to its parent. The expected
// pitch and yaw are signed degrees, since the test passes what it reads through Fixed first.
struct ParallaxCase {
    const char* name;
    Vec3 startPitchYaw; // x: this object's pitch, y: the parent's yaw (degrees)
    Vec3 rate;          // gyroscope, radians per second
    int frames;
    float pitch, yaw; // expected after the frames
};

class CameraParallaxTest : public ::testing::TestWithParam<ParallaxCase> {};

// At a rate of -0.6 about x each frame adds 0.6 x 5 / 60 = 0.05 degrees, so 30 frames give a pitch
// of 1.5. At a rate of 1 in size, 120 frames would give 10 degrees, and the limit of 3 stops it. A
// start yaw of 350 must count as -10, whose nearest limit is -3; clamped as a plain 350 it would
// land on +3.
TEST_P(CameraParallaxTest, TiltsAgainstTheTurnWithinItsLimits) {
    const auto& c = GetParam();
    engine::Runtime rt; // 1/60 s frames
    auto gyro = std::make_unique<engine::StillGyroscope>();
    // Taken before the pointer is moved into the services, which own the gyroscope from then on;
    // through this reference the test can still set its rate.
    engine::StillGyroscope& gyroscope = *gyro;
    rt.Module<engine::Services>().SetGyroscope(std::move(gyro));
    gyroscope.SetRate(c.rate);

    auto& parent = rt.CreateObject("CameraParent");
    // The pitch of 5 lies outside the default limits that the cases show, so the check at the end
    // would notice if the parent's pitch were clamped or tilted.
    parent.transform().SetLocalEulerAngles({5, c.startPitchYaw.y, 0});
    auto& camera = parent.AddChild("Camera");
    camera.transform().SetLocalEulerAngles({c.startPitchYaw.x, 0, 0});
    auto& parallax = camera.AddComponent<game::CameraParallax>();
    // Some cases run for one frame only and expect the parent's yaw at its limit by then, so the
    // parent has to be set before Run.
    parallax.m_CameraParent = &parent;

    rt.Run(c.frames);
    // The test never enables the gyroscope itself; it has to be on once the component has run.
    EXPECT_TRUE(gyroscope.Enabled());
    EXPECT_NEAR(Fixed(camera.transform().localEulerAngles().x), c.pitch, 1e-3f);
    EXPECT_NEAR(Fixed(parent.transform().localEulerAngles().y), c.yaw, 1e-3f);
    EXPECT_NEAR(Fixed(parent.transform().localEulerAngles().x), 5.0f, 1e-3f)
        << "the parent only yaws";
    EXPECT_NEAR(Fixed(camera.transform().localEulerAngles().y), 0.0f, 1e-3f)
        << "this object only pitches";
}

// Each frame adds -(rate x 5 x 1/60) degrees.
INSTANTIATE_TEST_SUITE_P(
    CameraParallax, CameraParallaxTest,
    ::testing::Values(
        ParallaxCase{"stillInsideLimits", {2, -1, 0}, {0, 0, 0}, 30, 2, -1},
        ParallaxCase{"startOutsideGoesToNearestLimit", {10, -20, 0}, {0, 0, 0}, 1, 3, -3},
        ParallaxCase{"negativeStartOutside", {-8, 350, 0}, {0, 0, 0}, 1, -3, -3},
        ParallaxCase{"turnAboutXPitchesAgainstIt", {0, 0, 0}, {-0.6f, 0, 0}, 30, 1.5f, 0},
        ParallaxCase{"turnAboutYYawsAgainstIt", {0, 0, 0}, {0, 0.6f, 0}, 30, 0, -1.5f},
        ParallaxCase{"steadyTurnStopsAtThree", {0, 0, 0}, {-1, 1, 0}, 120, 3, -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraParallax, LimitsWrittenTheOtherWayRoundStillHold) {
    engine::Runtime rt;
    auto& camera = rt.CreateObject("Camera");
    camera.transform().SetLocalEulerAngles({9, 0, 0});
    auto& parallax = camera.AddComponent<game::CameraParallax>();
    // The larger limit comes first here. The pitch of 9 must still stop at 4, the nearer end of
    // the range. This test also leaves m_CameraParent unset.
    parallax.m_XAngleMinMax = {4, -4};
    rt.Run(2);
    EXPECT_NEAR(Fixed(camera.transform().localEulerAngles().x), 4.0f, 1e-3f);
}

// Each test starts with the scene already hidden and the camera outside it at (10, 5, -10),
// without a parent. B is turned by 90 degrees, so that a test can see whether the camera takes
// over a point's rotation as well as its position.
class MiniScene : public ::testing::Test {
  protected:
    MiniScene() {
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::camera::Camera>();
        cameraObject.transform().SetPosition({10, 5, -10});
        cameraObject.transform().SetEulerAngles({20, 45, 0});
        pointA.transform().SetPosition({0, 2, 0});
        pointB.transform().SetPosition({3, 1, 4});
        pointB.transform().SetEulerAngles({0, 90, 0});
        rt.Step(); // its first frame hides the scene
    }

    // The members are initialised in the order they are declared: the runtime comes first because
    // the objects are made from it, and both points come before the helper that lists them.
    engine::Runtime rt;
    engine::GameObject& cameraObject = rt.CreateObject("Main Camera");
    engine::GameObject& scene = rt.CreateObject("MiniScene");
    engine::GameObject& pointA = scene.AddChild("A");
    engine::GameObject& pointB = scene.AddChild("B");
    // The helper gets only the points, so it has to find the camera by itself. Index 0 is A and
    // index 1 is B.
    game::MiniSceneHelper& helper = scene.AddComponent<game::MiniSceneHelper>(
        std::vector<engine::Ref<engine::GameObject>>{&pointA, &pointB});
    int calls = 0;
};

TEST_F(MiniScene, StartsHiddenAndShowsAndHidesOnRequest) {
    EXPECT_FALSE(scene.activeSelf());
    helper.StartScene();
    EXPECT_TRUE(scene.activeSelf());
    helper.StopScene();
    EXPECT_FALSE(scene.activeSelf());
}

// A time of zero and a negative one must act alike. No frame is stepped in this test, so whatever
// it checks has happened inside SetCamera itself.
TEST_F(MiniScene, WithoutTimeTheCameraIsPlacedAndCalledBackInTheSameCall) {
    helper.StartScene(); // the camera is parked inside it: hidden, it would be switched off
    for (const float time : {0.0f, -1.0f}) {
        helper.SetCamera(1, time, [this] { ++calls; });
        EXPECT_EQ(cameraObject.parent(), &pointB);
        EXPECT_EQ(cameraObject.transform().localPosition(), Vec3(0.0f));
        EXPECT_NEAR(glm::length(cameraObject.transform().position() - Vec3(3, 1, 4)), 0.0f, 1e-5f);
        EXPECT_NEAR(cameraObject.transform().eulerAngles().y, 90.0f, 1e-3f);
        // Going back to A makes the second round move the camera again; otherwise its checks would
        // pass on what the first round left.
        helper.SetCamera(0, time); // an empty callback is fine
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(MiniScene, WithTimeTheCameraArrivesAfterThatLongAndCallsBackOnce) {
    helper.StartScene();
    const Vec3 start = cameraObject.transform().position();
    // The camera becomes B's child at once but keeps its place in the world. Its local position
    // therefore starts as the distance still to go and must shrink to zero over the second.
    helper.SetCamera(1, 1.0f, [this] { ++calls; });
    EXPECT_EQ(cameraObject.parent(), &pointB);
    EXPECT_NEAR(glm::length(cameraObject.transform().position() - start), 0.0f, 1e-4f)
        << "the move starts where it is";
    // Half of the 60 frames that one second takes: the camera is still on its way and nothing has
    // been called.
    rt.Run(30);
    const float halfway = glm::length(cameraObject.transform().localPosition());
    EXPECT_GT(halfway, 0.1f);
    EXPECT_EQ(calls, 0);
    // This makes 61 frames, one more than the second needs, so the arrival does not hang on
    // rounding in the summed frame times.
    rt.Run(31);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cameraObject.transform().localPosition(), Vec3(0.0f));
    EXPECT_NEAR(glm::length(cameraObject.transform().position() - Vec3(3, 1, 4)), 0.0f, 1e-5f);
    rt.Run(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(MiniScene, PositionOutsideTheListIsLoggedAndIgnored) {
    // Made before the calls, so that it is there to catch what they log.
    engine::log::Capture capture;
    const Vec3 before = cameraObject.transform().position();
    // With two points the valid indices are 0 and 1; this tries the first one past the end, and
    // the next call one below the start. Neither may run its callback, give the camera a parent or
    // move it.
    helper.SetCamera(2, 0.0f, [this] { ++calls; });
    helper.SetCamera(-1, 0.0f, [this] { ++calls; });
    EXPECT_TRUE(capture.Contains("there is no camera position 2 (2 positions)"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(cameraObject.parent(), nullptr);
    EXPECT_EQ(cameraObject.transform().position(), before);
}

} // namespace
