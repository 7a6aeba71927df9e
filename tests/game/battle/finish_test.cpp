// The finish of a run: the hero's walk onto the end point, the 2.8 s cinematic on its camera,
// and OnFinish in the same call as the cinematic's end.

#include "engine/camera/tracked_dolly.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "tests/game/run/run_world.hpp"

#include <cmath>

namespace {

using engine::Vec3;

// The finish 20 units down the track, its end point 4 beyond.
constexpr const char* kShortLevel = R"({
  "track": {"sections": [{"length": 60}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
  "finish": {"position": [0, 0, 20], "endPoint": [2, 0, 24],
             "dolly": [[6, 2.5, 18], [7, 3.5, 24], [3, 4, 30], [-4, 3.5, 29], [-6, 2.5, 24]]},
  "enemy": {"position": [0, 0, 29], "rotation": [0, 180, 0]},
  "zones": [{"position": [0, 0, 40]}]
})";

// Plays a run up to the hero's contact with the finish and stops on that frame, so the tests
// measure their waits from the contact.
struct FinishRun : test::RunWorld {
    // Stays -1 if the contact does not come within 600 frames, 10 s of play.
    double touched = -1.0; // game time of the finish contact
    FinishRun() : RunWorld(kShortLevel) {
        StartRun();
        auto& contacts = *Hero().GetComponent<game::PlayerCollisionController>();
        for (int i = 0; i < 600 && !contacts.isFinishInvoke; ++i)
            w.rt.Step();
        if (contacts.isFinishInvoke) touched = w.rt.time().GameTime();
    }
    engine::camera::VirtualCamera& Camera(const char* name) const {
        return *w.rt.Find(name)->GetComponent<engine::camera::VirtualCamera>();
    }
    // Position of the first event of that name in the trace, or the trace's size if there is none.
    // It shows the order of events within one frame, which their times cannot.
    std::size_t IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < w.trace.size(); ++i)
            if (w.trace[i]["type"] == "event" && w.trace[i]["name"] == name) return i;
        return w.trace.size();
    }
};

TEST(Finish, TheHeroWalksOntoTheEndPointAndTheCinematicFollowsHalfASecondLater) {
    FinishRun f;
    ASSERT_GE(f.touched, 0.0) << "the hero never reached the finish";
    EXPECT_FALSE(f.Movable().isRun);
    // Partway through the half second of the walk, while the hero is still heading for the end
    // point.
    f.Seconds(0.15);
    const Vec3 hero = f.Hero().transform().position();
    const Vec3 forward = f.Hero().transform().forward();
    // The end point is taken at the hero's own height, so only his turn about the vertical counts.
    // A dot product of 0.9999 allows less than one degree.
    const Vec3 toEnd = Vec3(2.0f, hero.y, 24.0f) - hero;
    EXPECT_GT(glm::dot(forward, glm::normalize(toEnd)), 0.9999f) << "facing the end point";
    EXPECT_EQ(f.Count("OnShowCinematick"), 0);

    // 0.55 s after the contact, just past the half second at which the cinematic starts.
    f.Seconds(0.4);
    ASSERT_EQ(f.Count("OnShowCinematick"), 1);
    EXPECT_NEAR(f.TimeOf("OnShowCinematick") - f.touched, 0.5, 1.0 / 60.0 + 1e-3);
    EXPECT_NEAR(glm::distance(f.Hero().transform().position(), Vec3(2.0f, hero.y, 24.0f)), 0.0f,
                1e-4f);
    EXPECT_FALSE(f.pointer().isMove);

    // The cinematic camera is live, looks at the hero and rides the level's path.
    f.Frames(2);
    engine::camera::VirtualCamera& cinematic = f.Camera("cinematickCamera");
    // The camera with the higher priority goes live, so 999 against 0 takes the view from the run
    // camera.
    EXPECT_EQ(cinematic.priority(), 999);
    EXPECT_EQ(f.Camera("runcCamera").priority(), 0);
    EXPECT_EQ(cinematic.lookAt(), &f.Hero().transform());
    auto* dolly = cinematic.GetBody<engine::camera::TrackedDolly>();
    ASSERT_NE(dolly, nullptr);
    EXPECT_EQ(dolly->path.Get(),
              f.Object("CinematickPath").GetComponent<engine::camera::DollyPath>());
    // Kept to show that the dolly moves on along the path during the next half second.
    const float ridden = dolly->pathPosition;
    f.Frames(30);
    EXPECT_GT(dolly->pathPosition, ridden);
}

TEST(Finish, TheCinematicLastsTwoPointEightSecondsAndItsEndRaisesOnFinishInTheSameCall) {
    FinishRun f;
    // The cinematic runs from 0.5 s to 3.3 s after the contact. These waits stop at 0.6 s, 3.2 s
    // and 3.5 s, on either side of its end.
    f.Seconds(0.6);
    ASSERT_EQ(f.Count("OnShowCinematick"), 1);
    f.Seconds(2.6);
    EXPECT_EQ(f.Count("OnEndCinematick"), 0);
    f.Seconds(0.3);
    ASSERT_EQ(f.Count("OnEndCinematick"), 1);
    ASSERT_EQ(f.Count("OnFinish"), 1);
    EXPECT_NEAR(f.TimeOf("OnEndCinematick") - f.TimeOf("OnShowCinematick"), 2.8, 1.0 / 60.0);
    EXPECT_EQ(f.FrameOf("OnFinish"), f.FrameOf("OnEndCinematick"));
    // Neighbouring trace entries mean nothing was recorded between the two events, a stricter
    // check than sharing a frame.
    EXPECT_EQ(f.IndexOf("OnFinish"), f.IndexOf("OnEndCinematick") + 1)
        << "the finish handler, added last, raises it right after the cinematic's end";

    // The run stays halted after the cinematic, the hero faces down the track.
    EXPECT_FALSE(f.pointer().isMove);
    EXPECT_FALSE(f.Movable().isRun);
    const Vec3 at = f.Hero().transform().position();
    // The hero looks at a point far down the middle of the track. From x = 2 that is a slight turn
    // inward, so the direction is worked out from where he stands.
    const Vec3 look = glm::normalize(Vec3(0.0f, 0.0f, 1000.0f) - at);
    EXPECT_GT(glm::dot(f.Hero().transform().forward(), Vec3(look.x, 0.0f, look.z)), 0.9999f);
    // Longer than a whole cinematic, so a second start or a second OnFinish would show in the
    // counts.
    f.Seconds(3.0);
    EXPECT_EQ(f.Count("OnFinish"), 1);
    EXPECT_EQ(f.Count("OnShowCinematick"), 1);
    EXPECT_NEAR(glm::distance(f.Hero().transform().position(), at), 0.0f, 1e-4f);
}

TEST(CinematickController, PlaysOncePerLevel) {
    test::RunWorld r;
    auto& cinematic = *game::CinematickController::Instance();
    EXPECT_FALSE(cinematic.IsShowCinematick());
    cinematic.StartCinematick();
    r.Seconds(1.0);
    // Comes 1 s into the 2.8 s cinematic and must be ignored: a restart would record a second
    // OnShowCinematick.
    cinematic.StartCinematick();
    r.Seconds(3.0);
    // Still true after the end at 2.8 s: the flag says the cinematic has been shown, not that it
    // is playing, and that is what blocks a replay.
    EXPECT_TRUE(cinematic.IsShowCinematick());
    EXPECT_EQ(r.Count("OnShowCinematick"), 1);
    EXPECT_EQ(r.Count("OnEndCinematick"), 1);
}

} // namespace
