/*
 * Checks how virtual cameras follow and frame a target. Bodies decide where the camera stands,
 * with or without damping, and the composer turns it so that the target appears at the wanted
 * place on the screen. The tests move a target, run a frame, and compare the real camera's
 * position with one worked out by hand, or project the target back to pixels. The target has to be
 * moved before the frame that should react to it. The last test checks that a copied virtual
 * camera gets its own body and aim.
 */
#include "camera_world.hpp"
#include "engine/camera/composer.hpp"
#include "engine/camera/offset_follow.hpp"
#include "engine/camera/third_person_follow.hpp"

#include <gtest/gtest.h>
#include <string>

using engine::Vec3;
using engine::camera::Composer;
using engine::camera::OffsetFollow;
using engine::camera::ThirdPersonFollow;

namespace {

// The run camera: a third-person body following the pointer and a composer looking at it.
struct RunCamera : ::testing::Test {
    test::CameraWorld w;
    engine::GameObject& pointer = w.Object("pointer", {0, 0, 0});
    engine::camera::VirtualCamera& run = w.Virtual("run", 999);
    ThirdPersonFollow& body = run.SetBody<ThirdPersonFollow>();

    RunCamera() {
        run.SetFollow(&pointer.transform());
        body.shoulderOffset = {0, 3, 0};
        body.cameraDistance = 8.0f;
        body.damping = {0.5f, 0.5f, 0.5f};
        // The first frame puts the camera straight on its place with no damped approach, so the
        // tests start without lag.
        w.Frames(1);
    }
    // Where the camera would stand without damping: 3 up for the shoulder and 8 behind. World axes
    // will do because the tests move the pointer but do not rotate it.
    Vec3 Rigid() const { return pointer.transform().position() + Vec3(0, 3, -8); }
    void RunForward(int frames) {
        for (int i = 0; i < frames; ++i) {
            // At 60 frames a second this is 18 units a second sideways and 10 forward, fast enough
            // to leave a damped camera clearly behind.
            pointer.transform().Translate({0.3f, 0, 10.0f / 60.0f});
            w.Frames(1);
        }
    }
};

TEST_F(RunCamera, StartsOnItsTargetThenLagsWithDamping) {
    EXPECT_LT(test::Distance(w.CameraPosition(), Rigid()), 1e-4f);
    RunForward(10);
    const float lag = test::Distance(w.CameraPosition(), Rigid());
    EXPECT_GT(lag, 0.5f);
    for (int i = 0; i < 60; ++i)
        w.Frames(1); // the target stops: the camera catches up
    // One second after the stop, twice the damping of 0.5, about 1% of the lag may remain. The
    // small constant allows for rounding.
    EXPECT_LT(test::Distance(w.CameraPosition(), Rigid()), 0.01f * lag + 1e-3f);
}

TEST_F(RunCamera, ZeroDampingFollowsRigidlyUntilTheDampingIsRestored) {
    const Vec3 kept = body.damping;
    // Damping is changed between frames on a live body, and the next frame must already use it,
    // with no leftover lag.
    body.damping = Vec3(0.0f);
    for (int i = 0; i < 20; ++i) {
        RunForward(1);
        // Fatal, so the first frame that drifts is the one reported.
        ASSERT_LT(test::Distance(w.CameraPosition(), Rigid()), 1e-4f) << "frame " << i;
    }
    body.damping = kept;
    RunForward(10);
    EXPECT_GT(test::Distance(w.CameraPosition(), Rigid()), 0.5f);
}

TEST_F(RunCamera, AZeroSoftZoneKeepsTheTargetExactlyCentred) {
    auto& aim = run.SetAim<Composer>();
    run.SetLookAt(&pointer.transform());
    // With no soft zone there is no room for the target to leave the centre, so the composer's own
    // damping, left as it is, must not delay the turn.
    aim.softZoneWidth = 0.0f;
    aim.softZoneHeight = 0.0f;
    body.damping = Vec3(0.0f);
    const engine::Vec2 screen = w.rt.Module<engine::camera::CameraRig>().screenSize();
    for (int i = 0; i < 30; ++i) {
        // The sideways step runs from -0.5 to 0.7 over seven frames and then jumps back, so the
        // target keeps changing speed and direction.
        pointer.transform().Translate({(i % 7) * 0.2f - 0.5f, 0.05f, 0.2f});
        w.Frames(1);
        const Vec3 s = w.camera->WorldToScreenPoint(pointer.transform().position(), screen);
        ASSERT_NEAR(s.x, screen.x * 0.5f, 0.05f) << "frame " << i;
        ASSERT_NEAR(s.y, screen.y * 0.5f, 0.05f) << "frame " << i;
    }
}

// ---------------------------------------------------------------- the composer's zones

struct ZoneCase {
    // Zone sizes are fractions of the screen width centred on the middle, and the damping is set
    // by the test itself.
    const char* name;
    float softZone;
    float deadZone;
    float targetX; // where the target moves (world x, 10 units ahead), after starting centred
    float screenX; // where it appears right after the move (fraction of the width)
    bool settles;  // whether it then drifts back to the centre
};

class Zones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(Zones, FrameTheTargetAsTheirSizesSay) {
    const ZoneCase& c = GetParam();
    test::CameraWorld w;
    w.rt.Module<engine::camera::CameraRig>().SetScreenSize({1000, 1000}); // tan(30) both ways
    auto& target = w.Object("target", {0, 0, 10});
    auto& v = w.Virtual("v", 1);
    auto& aim = v.SetAim<Composer>();
    v.SetLookAt(&target.transform());
    aim.softZoneWidth = c.softZone;
    aim.deadZoneWidth = c.deadZone;
    aim.horizontalDamping = 100.0f; // first only the zones act: the damped turn is negligible
    // This frame centres the target, so the move below starts from 0.5 of the width.
    w.Frames(1);
    target.transform().SetPosition({c.targetX, 0, 10});
    w.Frames(1);
    // Restored before the long run, so that drift inside the soft zone can now be seen.
    aim.horizontalDamping = 0.25f;
    const float sx =
        w.camera->WorldToScreenPoint(target.transform().position(), {1000, 1000}).x / 1000.0f;
    // Measured after a single frame. For x = 4 the target would show at about 0.846, but a soft
    // zone of 0.2 ends at 0.5 + 0.1 = 0.6, and that edge holds at once in spite of the heavy
    // damping.
    EXPECT_NEAR(sx, c.screenX, 0.002f);
    w.Frames(120);
    const float later =
        w.camera->WorldToScreenPoint(target.transform().position(), {1000, 1000}).x / 1000.0f;
    if (c.settles) {
        // The drift ends at the dead zone's edge, not at the centre: a dead zone of 0.1 gives
        // 0.55, one of 0 gives 0.5. The targets move to the right, hence the plus sign.
        EXPECT_NEAR(later, 0.5f + 0.5f * c.deadZone, 0.002f);
    } else {
        // Inside the dead zone two more seconds must not turn the camera at all.
        EXPECT_NEAR(later, sx, 1e-4f);
    }
}

// A target 10 ahead and x to the side shows at 0.5 + x / (10 tan 30) / 2 of the width; a zone
// of fraction f spans 0.5 - f / 2 .. 0.5 + f / 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Zones,
    ::testing::Values(ZoneCase{"InsideTheDeadZoneNothingTurns", 0.8f, 0.2f, 0.5f, 0.5433f, false},
                      ZoneCase{"InsideTheSoftZoneItDriftsBack", 0.8f, 0.0f, 1.0f, 0.5866f, true},
                      ZoneCase{"ItDriftsBackToTheDeadZonesEdge", 0.8f, 0.1f, 1.0f, 0.5866f, true},
                      ZoneCase{"BeyondTheSoftZoneItIsHeldAtItsEdge", 0.2f, 0.0f, 4.0f, 0.6f, true},
                      ZoneCase{"NoSoftZoneHoldsItCentred", 0.0f, 0.0f, 4.0f, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Composer, HoldsTheTargetAtItsScreenPoint) {
    test::CameraWorld w;
    auto& target = w.Object("target", {2, 1, 15});
    auto& v = w.Virtual("v", 1, {0, 4, 0});
    auto& aim = v.SetAim<Composer>();
    v.SetLookAt(&target.transform());
    // Off centre by different amounts on the two axes, so swapped axes or a flipped side would
    // show: on 1080x1920 the point is (270, 1152).
    aim.screenX = 0.25f;
    aim.screenY = 0.6f;
    // One frame is enough, because the first aim is not damped.
    w.Frames(1);
    const Vec3 s = w.camera->WorldToScreenPoint(target.transform().position(), {1080, 1920});
    EXPECT_NEAR(s.x / 1080.0f, 0.25f, 0.01f);
    EXPECT_NEAR(s.y / 1920.0f, 0.6f, 0.01f);
}

// ---------------------------------------------------------------- offset follow

TEST(OffsetFollow, KeepsItsOffsetInWorldAxesOrInTheTargetsFrame) {
    test::CameraWorld w;
    auto& target = w.Object("target", {1, 0, 2});
    target.transform().SetEulerAngles({0, 90, 0});
    auto& v = w.Virtual("v", 1);
    auto& body = v.SetBody<OffsetFollow>();
    v.SetFollow(&target.transform());
    body.offset = {0, 2, -5};
    w.Frames(1);
    // In world axes the target's turn is ignored: (1, 0, 2) + (0, 2, -5).
    EXPECT_LT(test::Distance(w.CameraPosition(), Vec3(1, 2, -3)), 1e-5f);
    body.binding = OffsetFollow::Binding::TargetLocal;
    w.Frames(1);
    // In the target's frame the offset is turned by 90 degrees first, from (0, 2, -5) to (-5, 2,
    // 0), and then added to (1, 0, 2).
    EXPECT_LT(test::Distance(w.CameraPosition(), Vec3(-4, 2, 2)),
              1e-4f); // behind it: its -z is world -x
}

TEST(VirtualCameras, ACopyHasItsOwnBodyAndAim) {
    test::CameraWorld w;
    auto& target = w.Object("target", {0, 0, 0});
    auto& original = w.Virtual("original", 1);
    original.SetBody<OffsetFollow>().offset = {0, 1, -1};
    original.SetAim<Composer>();
    original.SetFollow(&target.transform());
    auto& copy = w.rt.Instantiate(original.gameObject());
    auto* copied = copy.GetComponent<engine::camera::VirtualCamera>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->GetBody<OffsetFollow>(), nullptr);
    // Two distinct bodies with equal settings: if they were shared, tuning the copy would change
    // the original.
    EXPECT_NE(copied->GetBody<OffsetFollow>(), original.GetBody<OffsetFollow>());
    EXPECT_EQ(copied->GetBody<OffsetFollow>()->offset, Vec3(0, 1, -1));
    EXPECT_NE(copied->GetAim<Composer>(), nullptr);
    // The target is outside the copied object, so the copy goes on following the same one.
    EXPECT_EQ(copied->follow(), &target.transform());
}

} // namespace
