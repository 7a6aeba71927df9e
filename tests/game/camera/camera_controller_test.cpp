// The camera director on the game's main scene: switches wait for a level's cameras and leave
// exactly one camera live, the cinematic dolly ride, the run camera's rigid hold until a press,
// restarts, the store, and a second director.

#include "director_world.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

using test::DirectorWorld;

class Director : public ::testing::Test {
  protected:
    DirectorWorld d;
};

TEST_F(Director, ChangesNoPriorityUntilTheFirstLevelHandsOverItsCameras) {
    // Distinct values, so that any change shows.
    d.Camera("StoreCamera")->SetPriority(5);
    d.run().SetPriority(6);
    d.Camera("cinematickCamera")->SetPriority(7);
    for (int frame = 1;; ++frame) {
        d.w.rt.Step();
        if (d.Camera("fightCamera")) break; // the level scene is in
        ASSERT_EQ(d.Priorities(), "5 6 7 - - -") << "frame " << frame;
        ASSERT_LT(frame, 30);
    }
    EXPECT_EQ(d.Priorities(), "5 6 7 0 0 0");
    d.w.rt.Step(); // the level's first frame: its cameras are handed over and the switch resumes
    EXPECT_EQ(d.Priorities(), DirectorWorld::OnlyLive("runcCamera"));
}

TEST_F(Director, EverySwitchLeavesExactlyOneCameraLive) {
    d.RunUntilLevelReady();
    struct Switch {
        const char* name;
        std::function<void(DirectorWorld&)> call;
        const char* live;
    };
    const std::vector<Switch> switches = {
        {"cinematic", [](DirectorWorld& w) { w.director().SetCinematickCamera(); },
         "cinematickCamera"},
        {"fight", [](DirectorWorld& w) { w.director().SetFightCamera(); }, "fightCamera"},
        {"last punch", [](DirectorWorld& w) { w.director().SetLastPunchCamera(); },
         "fightCameraLastPunch"},
        {"finish", [](DirectorWorld& w) { w.director().SetFinishCamera(); }, "finishCamera"},
        {"run", [](DirectorWorld& w) { w.director().SetRunCamera(); }, "runcCamera"},
        {"finish again", [](DirectorWorld& w) { w.director().SetFinishCamera(); }, "finishCamera"},
        {"store", [](DirectorWorld& w) { w.gameC().LoadStore(); }, "StoreCamera"},
    };
    for (const auto& s : switches) {
        s.call(d);
        EXPECT_EQ(d.Priorities(), DirectorWorld::OnlyLive(s.live)) << s.name;
        d.w.rt.Step();
        if (d.Camera("fightCamera")) {
            EXPECT_EQ(d.Priorities(), DirectorWorld::OnlyLive(s.live)) << s.name;
        }
    }
}

TEST_F(Director, SwitchesBetweenLevelsWaitForTheNextLevelAndTheLastOneDecides) {
    d.RunUntilLevelReady();
    d.gameC().LevelEnd(true);
    d.gameC().NextLevel();
    while (d.Camera("fightCamera"))
        d.w.rt.Step(); // the old level is gone
    const std::string between = d.Priorities();
    d.director().SetFightCamera();
    d.director().SetFinishCamera();
    d.w.rt.Step();
    EXPECT_EQ(d.Priorities(), between) << "nothing switches without a live fight camera";
    d.RunUntilLevelReady();
    EXPECT_EQ(d.Priorities(), DirectorWorld::OnlyLive("finishCamera"));
}

// A level opens on the run view at once: a blend from the last level's finish (or the
// cinematic camera's start) would sweep the view across the world while the hero waits.
TEST_F(Director, EachLevelOpensOnTheRunViewWithoutABlendAndLaterSwitchesBlend) {
    const auto* brain =
        engine::camera::Camera::Main(d.w.rt)->GetComponent<engine::camera::CameraBrain>();
    for (int level = 0; level < 2; ++level) {
        d.RunUntilLevelReady();
        d.w.rt.Step();
        EXPECT_EQ(brain->activeVirtualCamera(), &d.run()) << "level " << level;
        EXPECT_FALSE(brain->IsBlending()) << "level " << level;
        d.director().SetFinishCamera();
        d.w.rt.Step();
        EXPECT_TRUE(brain->IsBlending()) << "level " << level;
        d.gameC().LevelEnd(true);
        d.gameC().NextLevel();
    }
}

struct RideCase {
    float timeScale;
};

class DollyRide : public Director, public ::testing::WithParamInterface<RideCase> {};

TEST_P(DollyRide, GrowsByOneAndAHalfPerSecondOfGameTimeAndEndsAtExactlyFour) {
    d.RunUntilLevelReady();
    d.HandTheHeroOver();
    EXPECT_EQ(d.dolly().pathPosition, 0.0f);
    d.w.rt.time().SetTimeScale(GetParam().timeScale);
    d.w.rt.Step();
    const float step = 1.5f * d.w.rt.time().DeltaTime();

    d.director().SetCinematickCamera();
    std::vector<float> ride{d.dolly().pathPosition};
    while (ride.back() < 4.0f && ride.size() < 2000) {
        d.w.rt.Step();
        ride.push_back(d.dolly().pathPosition);
    }
    ASSERT_EQ(ride.back(), 4.0f);
    EXPECT_NEAR(ride.front(), step, 1e-6f); // the first step is taken at once
    for (std::size_t i = 1; i + 1 < ride.size(); ++i)
        ASSERT_NEAR(ride[i] - ride[i - 1], step, 1e-4f) << i;
    EXPECT_NEAR(static_cast<float>(ride.size()), 3.9f / step + 1.0f, 1.5f);
    d.w.rt.Run(30);
    EXPECT_EQ(d.dolly().pathPosition, 4.0f) << "the ride stays at its end";
}

INSTANTIATE_TEST_SUITE_P(Director, DollyRide, ::testing::Values(RideCase{1.0f}, RideCase{0.5f}));

TEST_F(Director, RestartPutsTheDollyBackToTheStart) {
    d.RunUntilLevelReady();
    d.HandTheHeroOver();
    d.director().SetCinematickCamera();
    while (d.dolly().pathPosition < 4.0f)
        d.w.rt.Step();
    d.gameC().RestartLevel();
    EXPECT_EQ(d.dolly().pathPosition, 0.0f);
}

struct PressCase {
    const char* name;
    float pressAfter; // seconds after the level start
    bool restores;
};

class RunCameraCheck : public Director, public ::testing::WithParamInterface<PressCase> {};

TEST_P(RunCameraCheck, HoldsTheRunCameraRigidUntilAPressAfterAFifthOfASecond) {
    const engine::Vec3 damping = d.runBody().damping;
    ASSERT_NE(damping, engine::Vec3(0.0f));
    d.w.rt.Run(2); // frame 2: the level starts
    EXPECT_EQ(d.runBody().damping, engine::Vec3(0.0f));
    EXPECT_EQ(d.runComposer().softZoneWidth, 0.0f);
    d.Seconds(GetParam().pressAfter);
    d.Press();
    EXPECT_EQ(d.runBody().damping, GetParam().restores ? damping : engine::Vec3(0.0f));
    EXPECT_EQ(d.runComposer().softZoneWidth, GetParam().restores ? 2.0f : 0.0f);
    if (!GetParam().restores) {
        d.Seconds(0.2f);
        d.Press(); // the hold has passed: the next press ends it
        EXPECT_EQ(d.runBody().damping, damping);
        EXPECT_EQ(d.runComposer().softZoneWidth, 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Director, RunCameraCheck,
                         ::testing::Values(PressCase{"early", 0.1f, false},
                                           PressCase{"late", 0.3f, true},
                                           PressCase{"muchLater", 3.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Director, CheckStartedWhileAnotherHoldsKeepsTheFirstDamping) {
    const engine::Vec3 damping = d.runBody().damping;
    d.w.rt.Run(2);
    d.Seconds(0.1f);
    d.gameC().RestartLevel(); // a second check while the first still holds the damping at zero
    d.Seconds(0.5f);
    d.Press();
    EXPECT_EQ(d.runBody().damping, damping);
    EXPECT_EQ(d.runComposer().softZoneWidth, 2.0f);
}

TEST_F(Director, AfterTheCinematicTheRunCameraIsRigidUntilTheNextPress) {
    const engine::Vec3 damping = d.runBody().damping;
    d.RunUntilLevelReady();
    d.Seconds(0.3f);
    d.Press();
    ASSERT_EQ(d.runBody().damping, damping);
    d.HandTheHeroOver();
    d.director().SetCinematickCamera();
    while (d.dolly().pathPosition < 4.0f)
        d.w.rt.Step();
    EXPECT_EQ(d.runBody().damping, engine::Vec3(0.0f));
    EXPECT_EQ(d.runComposer().softZoneWidth, 0.0f);
    d.Seconds(0.3f);
    d.Press(); // the first battle tap
    EXPECT_EQ(d.runBody().damping, damping);
    EXPECT_EQ(d.runComposer().softZoneWidth, 2.0f);
}

TEST_F(Director, StartAndFinishCamerasTakeTheirTargets) {
    d.RunUntilLevelReady();
    d.HandTheHeroOver();
    // The run camera's point keeps the pointer's pace and heading, and a share of its lead
    // across the track over the hero, frame by frame.
    const engine::Transform* target = d.run().follow();
    ASSERT_TRUE(target);
    EXPECT_EQ(d.run().lookAt(), target);
    engine::Transform& pointer = d.Object("Pointer").transform();
    pointer.SetPosition({6.0f, 0.5f, 40.0f});
    pointer.SetEulerAngles({0.0f, 10.0f, 0.0f});
    d.Object("Hero").transform().SetPosition({-2.0f, 0.0f, 37.0f});
    d.w.rt.Step();
    const float share = game::CameraController::kPointerLeadShare;
    // Measured as the pointer heads (ten degrees off the world's axes): across it the point
    // keeps a share of the lead, along it all of it.
    const engine::Vec3 hero{-2.0f, 0.0f, 37.0f};
    const engine::Vec3 across = pointer.rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    const engine::Vec3 along = pointer.rotation() * engine::Vec3(0.0f, 0.0f, 1.0f);
    const engine::Vec3 lead = pointer.position() - hero;
    EXPECT_NEAR(glm::dot(target->position() - hero, across), glm::dot(lead, across) * share, 1e-4f);
    EXPECT_NEAR(glm::dot(target->position() - hero, along), glm::dot(lead, along), 1e-4f);
    EXPECT_NEAR(target->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(target->rotation(), pointer.rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(d.Camera("cinematickCamera")->lookAt(), &d.Object("Hero").transform());
    EXPECT_EQ(d.dolly().path.Get(), d.Object("Path").GetComponent<engine::camera::DollyPath>());
    d.director().SetupFinishCamera(&d.Object("Enemy").transform());
    EXPECT_EQ(d.Camera("finishCamera")->follow(), &d.Object("Enemy").transform());
    EXPECT_EQ(d.Camera("finishCamera")->lookAt(), &d.Object("Enemy").transform());
}

TEST_F(Director, SurvivesSceneChangesAndASecondDirectorDestroysItsOwnObject) {
    game::CameraController* first = &d.director();
    EXPECT_EQ(first->gameObject().scene(), &d.w.rt.persistentScene());
    auto& other = d.w.rt.CreateObject("SecondDirector");
    auto& store = other.AddChild("s").AddComponent<engine::camera::VirtualCamera>();
    auto& run = other.AddChild("r").AddComponent<engine::camera::VirtualCamera>();
    auto& cinematic = other.AddChild("c").AddComponent<engine::camera::VirtualCamera>();
    other.AddComponent<game::CameraController>(store, run, cinematic);
    d.w.rt.Step();
    EXPECT_EQ(d.w.rt.Find("SecondDirector"), nullptr);
    EXPECT_EQ(&d.director(), first);
}

} // namespace
