/*
 * Checks when routines, the coroutines started on a component, resume and what ends them.
 * StartRoutine runs the body to its first wait before it returns, and later steps resume it once
 * the wait is over. Host logs its callbacks and marks with the frame number, so the order within a
 * frame can be read from its log. The Waits table compares the frame in which the code after a
 * wait runs; the remaining tests cover stopping, deactivation, destruction, exceptions, refused
 * starts and scene loads.
 */
#include "engine/core/log.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

using engine::Routine;

namespace {

class Host : public engine::Component {
  public:
    std::vector<std::string> log;
    void Update() override { log.push_back("Update@" + std::to_string(time().FrameCount())); }
    void LateUpdate() override { log.push_back("Late@" + std::to_string(time().FrameCount())); }
    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(time().FrameCount()));
    }
};

struct Fixture : ::testing::Test {
    // Must stay declared before host, whose initializer creates an object in this world.
    test::World w;
    Host& host = w.rt.CreateObject("host").AddComponent<Host>();
    std::int64_t Frame() { return w.rt.time().FrameCount(); }
};

TEST_F(Fixture, StartingRunsAtOnceUpToTheFirstWait) {
    int reached = 0;
    auto r = [&]() -> Routine {
        reached = 1;
        co_await engine::WaitNextFrame{};
        reached = 2;
    };
    host.StartRoutine(r()); // r outlives the routine, so its captures stay valid
    EXPECT_EQ(reached, 1);
    w.rt.Step();
    EXPECT_EQ(reached, 2);
}

struct WaitCase {
    const char* name;
    std::function<Routine(Fixture&, std::int64_t&)> routine;
    float timeScale;
    std::int64_t expectedFrame; // frame in which the code after the wait runs (60 fps)
};

class Waits : public Fixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeInTheExpectedFrame) {
    // -1 means not resumed yet. The loop gives up after 200 steps, so a wait that never ends fails
    // the comparison and doesn't hang the test.
    std::int64_t resumedAt = -1;
    // Set before frame 1, so that all frames of the case add the same amount of game time.
    w.rt.time().SetTimeScale(GetParam().timeScale);
    w.rt.Step(); // frame 1: start from inside a frame, as game code does
    host.StartRoutine(GetParam().routine(*this, resumedAt));
    for (int i = 0; i < 200 && resumedAt < 0; ++i)
        w.rt.Step();
    EXPECT_EQ(resumedAt, GetParam().expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Waits,
    ::testing::Values(WaitCase{"NextFrame",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   co_await engine::WaitNextFrame{};
                                   at = f.Frame();
                               },
                               1.0f, 2},
                      WaitCase{"ZeroSecondsIsOneFrame",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   // Even a wait of no length gives up the current frame. If the
                                   // routine ran straight on, the frame recorded would be 1.
                                   co_await engine::WaitSeconds{0.0f};
                                   at = f.Frame();
                               },
                               1.0f, 2},
                      // 0.5 s at 1/60 s a frame: game time reaches 1/60 + 0.5 in frame 31.
                      WaitCase{"HalfASecond",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   co_await engine::WaitSeconds{0.5f};
                                   at = f.Frame();
                               },
                               1.0f, 31},
                      WaitCase{"SecondsFollowTheTimeScale",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   // At half speed a frame adds 1/120 s of game time, so 0.5 s
                                   // takes 60 frames; started after frame 1, the routine goes on
                                   // in frame 61.
                                   co_await engine::WaitSeconds{0.5f};
                                   at = f.Frame();
                               },
                               0.5f, 61},
                      WaitCase{"UntilIsTestedFromTheNextFrame",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   // The condition holds from the start, yet it isn't tested when
                                   // the wait begins, so this too resumes in frame 2 and not in
                                   // frame 1.
                                   co_await engine::WaitUntil{[] { return true; }};
                                   at = f.Frame();
                               },
                               1.0f, 2},
                      WaitCase{"ChildRoutine",
                               [](Fixture& f, std::int64_t& at) -> Routine {
                                   // The child's two waits end in frames 2 and 3, and the parent
                                   // goes on in the same frame in which the child finishes, so 3
                                   // is recorded and not 4.
                                   co_await [](Fixture& g) -> Routine {
                                       co_await engine::WaitNextFrame{};
                                       co_await engine::WaitNextFrame{};
                                       (void)g;
                                   }(f);
                                   at = f.Frame();
                               },
                               1.0f, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fixture, EndOfFrameRunsAfterLateUpdate) {
    // Lets the host go through frame 1 first; clearing the log then leaves only entries of frames
    // 2 and 3.
    w.rt.Step();
    host.log.clear();
    // This closure is gone once the statement ends, while the routine lives on for two frames. It
    // therefore captures nothing and gets the host as a parameter, which the coroutine keeps in
    // its own frame.
    host.StartRoutine([](Host& h) -> Routine {
        co_await engine::WaitEndOfFrame{};
        h.Mark("EndOfFrame");
        // Next-frame waits resume between Update and LateUpdate, hence Next@3 between Update@3 and
        // Late@3.
        co_await engine::WaitNextFrame{};
        h.Mark("Next");
    }(host));
    w.rt.Step();
    w.rt.Step();
    // Started during frame 1 (outside its callbacks), so its end-of-frame wait is frame 2's.
    EXPECT_EQ(host.log, (std::vector<std::string>{"Update@2", "Late@2", "EndOfFrame@2", "Update@3",
                                                  "Next@3", "Late@3"}));
}

TEST_F(Fixture, DeactivationStopsButDisablingDoesNot) {
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            co_await engine::WaitNextFrame{};
            ++ticks;
        }
    };
    auto handle = host.StartRoutine(counter());
    // Routines depend on the object being active, not on the component being enabled, so the
    // counter still ticks once in each of the three frames.
    host.SetEnabled(false);
    w.rt.Run(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsDone());

    // Ends the routine within the call, without waiting for a step. Reactivating the object
    // doesn't bring it back, so ticks stays at 3.
    host.gameObject().SetActive(false);
    EXPECT_TRUE(handle.IsDone());
    host.gameObject().SetActive(true);
    w.rt.Run(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Fixture, StopEndsWithoutRunningPastTheWait) {
    bool after = false;
    auto body = [&]() -> Routine {
        co_await engine::WaitSeconds{0.1f};
        after = true;
    };
    auto handle = host.StartRoutine(body());
    handle.Stop();
    EXPECT_TRUE(handle.IsDone());
    // 0.1 s is six frames at 60 fps, so 20 frames go well past the point where the wait would have
    // ended.
    w.rt.Run(20);
    EXPECT_FALSE(after);
}

TEST_F(Fixture, StopAllAndDestructionEndEveryRoutineOfTheOwner) {
    int after = 0;
    auto make = [&]() -> Routine {
        co_await engine::WaitNextFrame{};
        ++after;
    };
    host.StartRoutine(make());
    host.StartRoutine(make());
    // Both routines are still at their first wait, so neither reaches its increment.
    host.StopAllRoutines();
    w.rt.Step();
    EXPECT_EQ(after, 0);

    auto h = host.StartRoutine(make());
    // Destroy leaves the host running until the frame ends, so the routine still gets past its
    // wait and after goes from 0 to 1.
    w.rt.Destroy(host.gameObject());
    w.rt.Step(); // the routine resumes in step 5, before the end-of-frame destruction
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(h.IsDone());
}

TEST_F(Fixture, ARoutineCanStopItself) {
    int after = 0;
    engine::RoutineHandle self;
    auto body = [&]() -> Routine {
        // This wait is needed before self is used: the body runs up to here inside StartRoutine,
        // and self is assigned only when that call returns.
        co_await engine::WaitNextFrame{};
        self.Stop();
        ++after; // runs: stopping takes effect at the next wait
        co_await engine::WaitNextFrame{};
        ++after;
    };
    self = host.StartRoutine(body());
    w.rt.Run(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(self.IsDone());
}

TEST_F(Fixture, AThrowingRoutineIsLoggedWithItsOwnerAndEndsAlone) {
    engine::log::Capture capture;
    int other = 0;
    // Throws in frame 1. The exception doesn't leave Run; it becomes a log line with the object's
    // name, the component's type and the message, and the counting routine still gets both frames.
    host.StartRoutine([]() -> Routine {
        co_await engine::WaitNextFrame{};
        throw std::runtime_error("boom");
    }());
    auto counting = [&]() -> Routine {
        for (;;) {
            co_await engine::WaitNextFrame{};
            ++other;
        }
    };
    host.StartRoutine(counting());
    w.rt.Run(2);
    EXPECT_TRUE(capture.Contains("host (Host)"));
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(other, 2);
}

TEST_F(Fixture, StartingOnAnInactiveOrDestroyedOwnerIsRefusedWithALogLine) {
    engine::log::Capture capture;
    host.gameObject().SetActive(false);
    // The empty body would be done at once even if it were started, so it is the log line that
    // shows the refusal.
    auto h = host.StartRoutine([]() -> Routine { co_return; }());
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(capture.Contains("inactive"));

    host.gameObject().SetActive(true);
    w.rt.Destroy(host.gameObject());
    // Taken while the frame is still open and the host can still be referred to; after the step
    // only ref may be asked about it.
    engine::Ref<Host> ref(host);
    w.rt.Step();
    EXPECT_FALSE(ref);
}

TEST_F(Fixture, AwaitingASceneLoad) {
    w.rt.AddSceneToBuild("level", [](engine::Scene& s) { s.CreateObject("thing"); });
    std::int64_t loadedAt = -1;
    auto body = [&]() -> Routine {
        // The load is requested inside StartRoutine, as the body runs that far at once. Index 1 is
        // "level", since World registered "main" as 0.
        co_await w.rt.LoadSceneAsync(1);
        loadedAt = Frame();
    };
    host.StartRoutine(body());
    w.rt.Run(5);
    // Asked before frame 1; done at the end of frame 1; the routine sees it in frame 2.
    EXPECT_EQ(loadedAt, 2);
    EXPECT_NE(w.rt.Find("thing"), nullptr);
}

} // namespace
