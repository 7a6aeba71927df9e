/*
 * Checks the life of a tween from creation to its end: loops, kills, links to objects, clocks and
 * delays, the order of steps within a frame, handles and bad settings. The tests make a
 * TweenWorld, start tweens on probes or transforms, run a number of frames and then look at the
 * value, the handle and how often the callbacks ran. Expected numbers rest on 60 frames a second,
 * so a 0.5 s tween takes 30 frames. Tables of cases drive the loop, kill, clock and bad-settings
 * tests.
 */
#include "engine/core/log.hpp"
#include "tween_world.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::tween::Ease;
using engine::tween::kEndless;
using engine::tween::LoopType;
using engine::tween::TimeSource;
using engine::tween::Tween;

namespace {

// ---------------------------------------------------------------- loops

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;        // at 60 frames a second, of a 0.5 s tween from 0 to 10, linear
    float value;       // after those frames
    int stepCompletes; // loop-end actions run so far
    bool active;
};

class Loops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loops, ValueAndLoopActionsAfterSomeFrames) {
    const LoopCase& c = GetParam();
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    int steps = 0;
    int completes = 0;
    auto t = w.Value(probe, 10.0f, 0.5f, test::Linear())
                 .SetLoops(c.loops, c.type)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; });
    // One loop is 30 frames. After 40, a restarting tween is 10 frames into its second loop, at 10
    // * 10 / 30 = 3.33, while a yoyo has come back from 10 to 6.67. After 1000 frames an endless
    // yoyo has finished 33 loops (990 frames) and is 10 frames into a backward one, again at 6.67.
    w.Frames(c.frames);
    EXPECT_NEAR(probe.value, c.value, 1e-3f);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(t.IsActive(), c.active);
    // The loop-end action also runs for the last loop, but the completion action waits for the
    // whole tween and runs once.
    EXPECT_EQ(completes, c.active ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(
        LoopCase{"OnceEndsOnTheEnd", 1, LoopType::Restart, 30, 10.0f, 1, false},
        LoopCase{"RestartJumpsBackToTheStart", 3, LoopType::Restart, 40, 10.0f / 3.0f, 1, true},
        LoopCase{"YoyoRunsTheSecondLoopBackwards", 3, LoopType::Yoyo, 40, 20.0f / 3.0f, 1, true},
        LoopCase{"YoyoWithTwoLoopsEndsOnTheStart", 2, LoopType::Yoyo, 60, 0.0f, 2, false},
        LoopCase{"YoyoWithThreeLoopsEndsOnTheEnd", 3, LoopType::Yoyo, 90, 10.0f, 3, false},
        LoopCase{"EndlessYoyoKeepsGoing", kEndless, LoopType::Yoyo, 1000, 20.0f / 3.0f, 33, true},
        LoopCase{"EndlessRestartKeepsGoing", kEndless, LoopType::Restart, 100, 10.0f / 3.0f, 3,
                 true},
        LoopCase{"ZeroLoopsCountsAsOne", 0, LoopType::Restart, 30, 10.0f, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoopsExact, AYoyoEndsExactlyOnItsStartAndAnEndlessOneStaysBetweenItsEnds) {
    test::TweenWorld w;
    auto& a = w.MakeProbe();
    auto& b = w.MakeProbe();
    a.value = 0.7f;
    b.value = 0.7f;
    // Four loops of 0.25 s take 60 frames, so this tween is long finished when the 300 frames are
    // over. An even number of yoyo loops ends on the start.
    w.Value(a, 1.3f, 0.25f, {.ease = Ease::OutBounce, .loops = 4, .loopType = LoopType::Yoyo});
    // Each loop is 24 frames, so 300 frames cover twelve turns and stop inside a loop. InOutSine
    // does not overshoot, which is why the bounds below can be strict.
    w.Value(b, 1.2f, 0.4f,
            {.ease = Ease::InOutSine, .loops = kEndless, .loopType = LoopType::Yoyo});
    for (int i = 0; i < 300; ++i) {
        w.Frames(1);
        ASSERT_GE(b.value, 0.7f);
        ASSERT_LE(b.value, 1.2f);
    }
    // Compared exactly: 0.7 and 1.3 have no exact float form, so a start worked out again from the
    // end could be off by a rounding error.
    EXPECT_EQ(a.value, 0.7f);
}

// ---------------------------------------------------------------- kill

struct KillCase {
    const char* name;
    bool complete;
    float value; // right after the kill, half-way through a 1 s tween from 0 to 10
    int completes;
};

class Kills : public ::testing::TestWithParam<KillCase> {};

TEST_P(Kills, LeaveTheValueOrJumpToTheEnd) {
    const KillCase& c = GetParam();
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    int completes = 0;
    int kills = 0;
    auto t =
        w.Value(probe, 10.0f, 1.0f, test::Linear()).OnComplete([&] { ++completes; }).OnKill([&] {
            ++kills;
        });
    w.Frames(30);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(probe.value, c.value, 1e-4f);
    // Kept to show that a killed tween writes nothing more: the 60 frames that follow would have
    // been enough to finish it.
    const float after = probe.value;
    w.Frames(60);
    EXPECT_EQ(probe.value, after);
    EXPECT_EQ(completes, c.completes);
    // The kill action runs in both cases, with or without completing.
    EXPECT_EQ(kills, 1);
    t.Kill(true); // a second kill does nothing
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Kills,
                         ::testing::Values(KillCase{"WithoutCompleting", false, 5.0f, 0},
                                           KillCase{"Completing", true, 10.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Kill, CompletingAnEndlessYoyoEndsTheLoopItIsIn) {
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    auto t = w.Value(probe, 10.0f, 0.5f, test::Linear()).SetLoops(kEndless, LoopType::Yoyo);
    // 30 frames forwards and 10 back put the value at about 6.67.
    w.Frames(40); // in the second loop, running back
    // An endless tween has no last loop to jump to, so completing goes to the end of the current
    // one. This loop runs backwards, so its end is the start value, 0.
    t.Kill(true);
    EXPECT_EQ(probe.value, 0.0f);
}

TEST(Kill, ByTargetKillsOnlyThatObjectsTweens) {
    test::TweenWorld w;
    auto& a = w.Make("a");
    auto& b = w.Make("b");
    auto ta1 = engine::tween::MoveX(a.transform(), 5.0f, 1.0f);
    auto ta2 = engine::tween::Scale(a.transform(), 2.0f, 1.0f);
    auto tb = engine::tween::MoveX(b.transform(), 5.0f, 1.0f);
    // The tweens act on transforms, yet they are found through the game object. The return value
    // is the number killed: the move and the scale of a, not the move of b.
    EXPECT_EQ(engine::tween::KillTweensOf(a), 2);
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsActive());
}

// ---------------------------------------------------------------- lifetime

TEST(Lifetime, ATweenDiesWithTheObjectItMoves) {
    test::TweenWorld w;
    auto& object = w.Make();
    int calls = 0;
    auto t = engine::tween::Move(object.transform(), {5, 0, 0}, 1.0f)
                 .OnComplete([&] { ++calls; })
                 .OnKill([&] { ++calls; })
                 .OnUpdate([&] { ++calls; });
    w.Frames(10);
    // The first ten frames have already counted updates; from here only what happens after the
    // destruction is counted.
    calls = 0;
    w.rt.Destroy(object);
    w.Frames(1);         // destroyed at the end of this frame
    EXPECT_EQ(calls, 1); // the object still lived through this frame's tween step
    w.Frames(100);
    EXPECT_FALSE(t.IsActive());
    // The count stays at the one update, so a tween that dies with its object runs neither its
    // completion nor its kill action.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.rt.Module<engine::tween::TweenService>().ActiveCount(), 0);
}

TEST(Lifetime, ALinkedTweenDiesWithItsLinkAndLeavesItsTargetWhereItStood) {
    test::TweenWorld w;
    auto& mover = w.Make("mover");
    auto& owner = w.MakeProbe();
    // The link is to a component on another object, so the tween's life hangs on something it does
    // not move.
    auto t = engine::tween::MoveX(mover.transform(), 10.0f, 1.0f, test::Linear()).SetLink(owner);
    w.Frames(30);
    w.rt.Destroy(owner.gameObject());
    w.Frames(1);
    // Read after the frame that removes the owner, because the tween may still take a step in that
    // frame.
    const float x = mover.transform().position().x;
    w.Frames(60);
    EXPECT_FALSE(t.IsActive());
    // The mover itself is still alive, so its position can be read and must not have changed
    // since.
    EXPECT_EQ(mover.transform().position().x, x);
    EXPECT_LT(x, 10.0f);
}

TEST(Lifetime, InterfaceStyleTargetsAreBoundToTheirComponent) {
    // Fade accepts this plain component through nothing more than its alpha() and SetAlpha().
    struct Faded : engine::Component {
        float a = 1.0f;
        float alpha() const { return a; }
        void SetAlpha(float v) { a = v; }
    };
    test::TweenWorld w;
    auto& element = w.Make().AddComponent<Faded>();
    auto t = engine::tween::Fade(element, 0.0f, 1.0f, test::Linear());
    w.Frames(30);
    EXPECT_NEAR(element.a, 0.5f, 1e-3f);
    // Destroys the component alone; its game object stays, so the tween must be bound to the
    // component.
    w.rt.Destroy(element);
    w.Frames(2);
    EXPECT_FALSE(t.IsActive());
}

// ---------------------------------------------------------------- time

struct TimeCase {
    const char* name;
    float timeScale;
    TimeSource source;
    int frames; // to finish a 1 s tween at 60 frames a second; -1: never
};

class Times : public ::testing::TestWithParam<TimeCase> {};

TEST_P(Times, FollowTheClockTheyAreGiven) {
    const TimeCase& c = GetParam();
    test::TweenWorld w;
    w.rt.time().SetTimeScale(c.timeScale);
    auto& probe = w.MakeProbe();
    auto t = w.Value(probe, 1.0f, 1.0f, {.time = c.source});
    // The limit of 400 is well above the 120 frames of the slowest case that finishes, so -1 does
    // mean the tween was standing still.
    const int frames = w.FramesUntilDone(t, 400);
    if (c.frames < 0) {
        EXPECT_EQ(frames, -1);
        EXPECT_EQ(probe.value, 0.0f);
    } else {
        // One frame of slack allows for rounding when the frame times are added up. At half speed
        // a game-time tween needs 120 frames for its second, while one on real time still needs
        // 60.
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(probe.value, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Times,
                         ::testing::Values(TimeCase{"Game", 1.0f, TimeSource::Game, 60},
                                           TimeCase{"GameSlowed", 0.5f, TimeSource::Game, 120},
                                           TimeCase{"GameFast", 2.0f, TimeSource::Game, 30},
                                           TimeCase{"GamePaused", 0.0f, TimeSource::Game, -1},
                                           TimeCase{"RealSlowed", 0.5f, TimeSource::Real, 60},
                                           TimeCase{"RealPaused", 0.0f, TimeSource::Real, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Time, ADelayWaitsAndTheStartIsReadWhenItEnds) {
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    // The delay lasts 30 frames and the tween another 30.
    auto t = w.Value(probe, 10.0f, 0.5f, test::Linear()).SetDelay(0.5f);
    w.Frames(20);
    EXPECT_EQ(probe.value, 0.0f);
    probe.value = 4.0f; // changed during the delay: the tween starts from here
    // Ten frames use up the rest of the delay and 15 are half of the tween: from 4 to 10, half-way
    // is 7. Had the start been read when the tween was made, the value would be 5.
    w.Frames(10 + 15);
    EXPECT_NEAR(probe.value, 7.0f, 0.05f);
    EXPECT_EQ(w.FramesUntilDone(t), 15);
}

TEST(Time, RelativeEndsAreOffsetsFromTheStart) {
    test::TweenWorld w;
    auto& object = w.Make();
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // The 0.5 is added to the starting height: 2 + 0.5 = 2.5. The move takes 15 frames, so 30 are
    // enough, and x and z keep their values.
    engine::tween::MoveY(object.transform(), 0.5f, 0.25f).SetRelative();
    w.Frames(30);
    EXPECT_EQ(object.transform().position(), engine::Vec3(1.0f, 2.5f, 3.0f));
}

TEST(Time, PauseHoldsAndPlayGoesOn) {
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    auto t = w.Value(probe, 10.0f, 1.0f, test::Linear());
    w.Frames(30);
    t.Pause();
    w.Frames(30);
    EXPECT_NEAR(probe.value, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    // A paused tween is still active, so its handle stays usable and Play can go on from it.
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The 30 paused frames do not count: half of the 60 frames is still to run.
    EXPECT_EQ(w.FramesUntilDone(t), 30);
}

// ---------------------------------------------------------------- the stage

struct Starter : engine::Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
        onUpdate = nullptr;
    }
};

TEST(Stage, MadeInUpdateStepsThisFrameMadeInACallbackStepsNextFrame) {
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    auto& other = w.MakeProbe();
    auto& starter = w.Make().AddComponent<Starter>();
    Tween second;
    std::int64_t secondMadeIn = 0;
    starter.onUpdate = [&] {
        // One sixtieth of a second is one frame, so a single step finishes this tween and runs its
        // completion action within the tween stage.
        w.Value(probe, 1.0f, 1.0f / 60.0f, test::Linear()).OnComplete([&] {
            secondMadeIn = w.rt.time().FrameCount();
            second = w.Value(other, 1.0f, 1.0f, test::Linear());
        });
    };
    w.Frames(1); // made in Update and finished in the same frame's tween step
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_EQ(secondMadeIn, 1);
    EXPECT_EQ(other.value, 0.0f); // made during the stage: not stepped in it
    w.Frames(1);
    EXPECT_GT(other.value, 0.0f);
}

TEST(Stage, TweensFinishingInOneFrameRunTheirActionsInTheOrderTheyWereMade) {
    test::TweenWorld w;
    std::vector<int> order;
    std::vector<Tween> made;
    for (int i = 0; i < 5; ++i) {
        auto& p = w.MakeProbe();
        // 0.49 s is 29.4 frames, so these tweens end in frame 30.
        made.push_back(w.Value(p, 1.0f, 0.49f).OnComplete([&order, i] { order.push_back(i); }));
    }
    // This also takes 1 out of the expected order.
    made[1].Kill(); // a free record...
    w.Frames(10);
    auto& late = w.MakeProbe();
    // ...reused, but made last; it ends in the same frame as the others (frame 30).
    w.Value(late, 1.0f, 0.33f).OnComplete([&] { order.push_back(9); });
    // Frame 29 is the last one before the end. The late tween started after frame 10 and needs
    // 19.8 frames, so it too ends in frame 30.
    w.Frames(19);
    EXPECT_TRUE(order.empty());
    w.Frames(1);
    // If the actions ran in the order of the records, 9 could come second, in the place of the
    // killed tween.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 4, 9}));
}

TEST(Stage, ACallbackMayKillAnotherTweenOrItself) {
    test::TweenWorld w;
    auto& a = w.MakeProbe();
    auto& b = w.MakeProbe();
    Tween tb = w.Value(b, 1.0f, 1.0f, test::Linear());
    // Declared before it is assigned, because the callback refers to this handle to kill its own
    // tween.
    Tween ta;
    ta = w.Value(a, 1.0f, 1.0f, test::Linear()).OnUpdate([&] {
        // Each frame adds 1/60, so the limit is passed at about frame 16, at 0.267. The bounds of
        // 0.3 below leave room for about one more frame.
        if (a.value > 0.25f) {
            tb.Kill();
            ta.Kill();
        }
    });
    w.Frames(60);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_LT(a.value, 0.3f);
    EXPECT_LT(b.value, 0.3f);
}

// ---------------------------------------------------------------- handles

TEST(Handles, AnEmptyOrStaleHandleDoesNothing) {
    test::TweenWorld w;
    Tween empty;
    // The setters on an empty handle still return something to chain on, and the kill at the end
    // has nothing to complete.
    empty.SetEase(Ease::InBack).SetLoops(3).Kill(true);
    EXPECT_FALSE(empty.IsActive());

    auto& a = w.MakeProbe();
    auto& b = w.MakeProbe();
    // With a duration of 0 the tween ends in the first frame, which leaves old as a stale handle.
    Tween old = w.Value(a, 1.0f, 0.0f);
    w.Frames(1);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = w.Value(b, 1.0f, 1.0f, test::Linear()); // may reuse old's record
    old.Kill();
    // If old still reached the record, the kill would end the fresh tween, and endless loops would
    // keep it from finishing in 60 frames.
    old.SetLoops(kEndless);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(w.FramesUntilDone(fresh), 60);
}

TEST(Handles, OutliveTheRuntime) {
    Tween t;
    {
        // The world goes away at the end of this block while the tween is still running, so the
        // handle must notice that there is no runtime left to ask.
        test::TweenWorld w;
        auto& p = w.MakeProbe();
        t = w.Value(p, 1.0f, 1.0f);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
}

// ---------------------------------------------------------------- bad settings

struct BadCase {
    const char* name;
    // Makes the tween with its bad setting, given either at creation or through a setter, and
    // returns the handle.
    std::function<Tween(test::TweenWorld&, test::Probe&)> make;
    const char* message;
};

class BadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSettings, AreNamedAndReplacedAndTheTweenStillEnds) {
    test::TweenWorld w;
    auto& probe = w.MakeProbe();
    engine::log::Capture capture;
    Tween t = GetParam().make(w, probe);
    EXPECT_TRUE(capture.Contains(GetParam().message)) << testing::PrintToString(capture.Lines());
    // Whatever loop count has taken the place of a bad one, a single loop lets the wait below come
    // to an end.
    t.SetLoops(1);
    EXPECT_GT(w.FramesUntilDone(t, 200), 0);
    EXPECT_EQ(probe.value, 2.0f);
}

// Each case aims for 2, so the one test body can check them all. NaN has its own case because
// comparisons such as duration < 0 are false for it and would let it through.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    ::testing::Values(
        BadCase{"NegativeDuration",
                [](test::TweenWorld& w, test::Probe& p) { return w.Value(p, 2.0f, -1.0f); },
                "a duration must be 0 or more seconds, got -1"},
        BadCase{"NaNDuration",
                [](test::TweenWorld& w, test::Probe& p) { return w.Value(p, 2.0f, std::nanf("")); },
                "a duration must be 0 or more seconds, got nan"},
        BadCase{"NegativeDelay",
                [](test::TweenWorld& w, test::Probe& p) {
                    return w.Value(p, 2.0f, 0.1f).SetDelay(-2.0f);
                },
                "a delay must be 0 or more seconds, got -2"},
        BadCase{
            "LoopsBelowEndless",
            [](test::TweenWorld& w, test::Probe& p) { return w.Value(p, 2.0f, 0.1f).SetLoops(-4); },
            "loops must be -1 (endless) or a count, got -4"},
        BadCase{"EndlessWithoutDuration",
                [](test::TweenWorld& w, test::Probe& p) {
                    return w.Value(p, 2.0f, 0.0f).SetLoops(kEndless);
                },
                "an endless tween needs a duration above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
