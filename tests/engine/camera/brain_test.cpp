/*
 * Checks how a camera brain picks a virtual camera and moves the real camera to its view, by cut
 * or by blend. The tests set priorities or flags on virtual cameras, run whole frames, then read
 * the brain's state and the real camera's position, rotation and field of view. Changes between
 * frames show up once the next frame runs, so the frame counts are part of the expectations. Sixty
 * frames make one second, which is the blend time in the fixture. The last two tests read the log
 * to check how a missing camera and bad lens values are reported.
 */
#include "camera_world.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vec3;
using engine::camera::BlendStyle;
using engine::camera::VirtualCamera;

namespace {

// ---------------------------------------------------------------- which camera is shown

struct Entry {
    const char* name;
    int priority;
    // Both flags default to live, so a table row spells them out just for a camera that must be
    // passed over.
    bool enabled = true;
    bool active = true;
};

struct PickCase {
    const char* name;
    std::vector<Entry> cameras; // enabled in this order
    const char* shown;          // nullptr: none
};

class Picks : public ::testing::TestWithParam<PickCase> {};

TEST_P(Picks, TheLiveCameraOfHighestPriorityIsShown) {
    test::CameraWorld w;
    // With a cut the real camera stands on the chosen view after a single frame, so its position
    // can be compared exactly.
    w.brain->defaultBlend.style = BlendStyle::Cut;
    for (const Entry& e : GetParam().cameras) {
        // The priority doubles as the x coordinate, so cameras of different priority stand in
        // different places. In the tie case both stand at (5, 1, 2), and the name is what tells
        // them apart.
        auto& v = w.Virtual(e.name, e.priority, {static_cast<float>(e.priority), 1, 2});
        v.SetEnabled(e.enabled);
        v.gameObject().SetActive(e.active);
    }
    w.Frames(1);
    const VirtualCamera* shown = w.brain->activeVirtualCamera();
    if (!GetParam().shown) {
        EXPECT_EQ(shown, nullptr);
        return;
    }
    // A fatal assertion is needed here, because the lines below dereference the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject().name(), GetParam().shown);
    EXPECT_EQ(w.CameraPosition(), shown->transform().position());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Picks,
    ::testing::Values(PickCase{"Highest", {{"run", 10}, {"fight", 999}, {"store", 0}}, "fight"},
                      PickCase{"TieGoesToTheLastEnabled", {{"a", 5}, {"b", 5}, {"c", 1}}, "b"},
                      PickCase{"DisabledIsNotLive", {{"a", 5}, {"b", 999, false}}, "a"},
                      PickCase{"InactiveObjectIsNotLive", {{"a", 5}, {"b", 999, true, false}}, "a"},
                      PickCase{"NegativePrioritiesCount", {{"a", -5}, {"b", -1}}, "b"},
                      PickCase{"NoneLive", {{"a", 5, false}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The director's way: every camera to 0, then the wanted one to 999.
TEST(Brain, APrioritySwitchMovesTheCameraToTheNewView) {
    test::CameraWorld w;
    w.brain->defaultBlend.style = BlendStyle::Cut;
    auto& run = w.Virtual("run", 999, {0, 5, -10});
    auto& fight = w.Virtual("fight", 0, {3, 2, 40});
    w.Frames(1);
    EXPECT_EQ(w.brain->activeVirtualCamera(), &run);
    // For a moment both cameras have priority 0, but no frame runs between the two calls, so the
    // brain does not get to pick from that tie.
    run.SetPriority(0);
    fight.SetPriority(999);
    w.Frames(1);
    EXPECT_EQ(w.brain->activeVirtualCamera(), &fight);
    EXPECT_EQ(w.CameraPosition(), Vec3(3, 2, 40));
}

// ---------------------------------------------------------------- blends

struct BlendFixture : ::testing::Test {
    // The world must be declared first: a and b are initialised from it, and members are built in
    // declaration order.
    test::CameraWorld w;
    VirtualCamera& a = w.Virtual("a", 20, {0, 0, 0});
    VirtualCamera& b = w.Virtual("b", 10, {12, 6, 0});

    BlendFixture() {
        // The second view differs from the first in rotation and lens as well as position, so a
        // blend has to carry all three.
        b.transform().SetEulerAngles({0, 90, 0});
        b.SetFieldOfView(40.0f);
        w.brain->defaultBlend.time = 1.0f;
        w.Frames(1); // a is shown, cut (the first pick)
    }
    // The cameras stand at x = 0 and x = 12, so x / 12 is the eased share of the way from a to b.
    // At x = 3 it gives 0.25.
    float Along() const { return w.CameraPosition().x / 12.0f; }
};

TEST_F(BlendFixture, EasesInAndOutAndEndsExactlyOnTheNewCamera) {
    EXPECT_EQ(w.CameraPosition(), Vec3(0.0f));
    b.SetPriority(30);
    w.Frames(15); // a quarter
    EXPECT_TRUE(w.brain->IsBlending());
    EXPECT_NEAR(w.brain->blendProgress(), 0.25f, 1e-3f);
    // Progress is the linear time, position the eased one: at t = 0.25, 3 * 0.0625 - 2 * 0.015625
    // = 0.15625.
    EXPECT_NEAR(Along(), 0.15625f, 1e-3f); // 3t^2 - 2t^3: slower than linear at first
    w.Frames(15);
    EXPECT_NEAR(Along(), 0.5f, 1e-3f);
    // Halfway between the default 60 degrees of a and the 40 of b.
    EXPECT_NEAR(w.camera->fieldOfView(), 50.0f, 0.01f);
    w.Frames(30);
    EXPECT_FALSE(w.brain->IsBlending());
    // Exact equality is meant: a finished blend must show the new camera's own values, not an
    // interpolation that ends close to them.
    EXPECT_EQ(w.CameraPosition(), b.transform().position());
    EXPECT_EQ(w.camera->transform().rotation(), b.transform().rotation());
    EXPECT_EQ(w.camera->fieldOfView(), 40.0f);
}

TEST_F(BlendFixture, AnInterruptedBlendGoesOnFromWhereItWas) {
    b.SetPriority(30);
    w.Frames(30);
    const Vec3 middle = w.CameraPosition();
    b.SetPriority(10); // back to a, from the middle of the blend
    w.Frames(1);
    // The views are about 13.4 units apart, so restarting from b or snapping to a would move the
    // camera by some 6.7 units, far over this limit.
    EXPECT_LT(glm::length(w.CameraPosition() - middle), 0.1f);
    // The way back is a new blend with its own full second, even though it starts from the middle.
    w.Frames(60);
    EXPECT_EQ(w.CameraPosition(), Vec3(0.0f));
}

TEST_F(BlendFixture, ADestroyedCameraHandsOverWithoutAJump) {
    b.SetPriority(30);
    w.Frames(60);
    w.rt.Destroy(b.gameObject());
    w.Frames(1); // destroyed at the end of this frame
    // In the frame just run b was still there to be shown, so this is its view. The next frame is
    // the first in which the brain has to choose without it.
    const Vec3 before = w.CameraPosition();
    w.Frames(1);
    EXPECT_EQ(w.brain->activeVirtualCamera(), &a);
    EXPECT_LT(glm::length(w.CameraPosition() - before), 0.1f);
    w.Frames(60);
    EXPECT_EQ(w.CameraPosition(), Vec3(0.0f));
}

TEST_F(BlendFixture, ACutShowsTheNewCameraAtOnceAndEndsABlendUnderWay) {
    b.SetPriority(30);
    // The cut is asked for before the frame that notices the new priority, so it applies to that
    // pending switch although the default style still blends.
    w.brain->Cut();
    w.Frames(1);
    EXPECT_FALSE(w.brain->IsBlending());
    EXPECT_EQ(w.CameraPosition(), b.transform().position());

    a.SetPriority(40);
    w.Frames(10); // blending back to a
    // Here the switch to a has already begun, ten frames into its sixty, so the cut has to finish
    // the running blend instead.
    w.brain->Cut();
    w.Frames(1);
    EXPECT_FALSE(w.brain->IsBlending());
    EXPECT_EQ(w.CameraPosition(), Vec3(0.0f));

    b.SetPriority(50); // the cut was for one switch: the next one blends again
    w.Frames(1);
    EXPECT_TRUE(w.brain->IsBlending());
}

TEST_F(BlendFixture, ABlendFollowsTheTimeScaleUnlessToldNot) {
    w.rt.time().SetTimeScale(0.5f);
    b.SetPriority(30);
    w.Frames(60);
    // Sixty frames at half speed are half a second of scaled time, half of the one-second blend.
    EXPECT_NEAR(w.brain->blendProgress(), 0.5f, 1e-3f);
    // The flag acts on the blend under way: 30 unscaled frames add the missing 0.5. At half speed
    // they would reach only 0.75 and the blend would still run.
    w.brain->ignoreTimeScale = true;
    w.Frames(30);
    EXPECT_FALSE(w.brain->IsBlending());
}

TEST(Brain, WithoutACameraOnItsObjectItSaysSo) {
    // The runtime is set up by hand because the shared world puts a Camera beside its brain, which
    // is what must be absent here.
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    rt.CreateObject("v").AddComponent<VirtualCamera>();
    rt.CreateObject("brain only").AddComponent<engine::camera::CameraBrain>();
    engine::log::Capture capture;
    rt.Run(3);
    EXPECT_TRUE(capture.Contains("a camera brain needs a Camera on its object"));
    // Three frames but one line: the complaint must not be repeated per frame.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(Lens, BadValuesAreNamedAndTheOldOnesKept) {
    test::CameraWorld w;
    auto& v = w.Virtual("v", 1);
    engine::log::Capture capture;
    v.SetFieldOfView(0.0f);
    w.camera->SetNearClipPlane(-1.0f);
    // The refused near clip leaves 0.3 in force, so 0.1 lies in front of the near plane and the
    // message names 0.3.
    w.camera->SetFarClipPlane(0.1f);
    EXPECT_TRUE(capture.Contains("field of view must be 1..179 degrees, got 0; keeping 60"));
    EXPECT_TRUE(capture.Contains("near clip must be above 0, got -1; keeping 0.3"));
    EXPECT_TRUE(capture.Contains("far clip must be beyond the near clip (0.3), got 0.1"));
    EXPECT_EQ(v.fieldOfView(), 60.0f);
    EXPECT_EQ(w.camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(w.camera->farClipPlane(), 1000.0f);
}

} // namespace
