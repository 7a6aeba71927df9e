/*
 * Checks how a sequence places tweens and callbacks on one time line, and how it loops, nests,
 * dies and refuses misuse. Most tests drive one float, the probe, with linear tweens, so its value
 * at a given frame can be worked out by hand at 60 frames a second. Callbacks write a journal,
 * which shows both their order and the value they saw. A sequence is put together before its first
 * frame and owns what it holds from then on. The table at the end tries calls that break these
 * rules and expects a logged message.
 */
#include "engine/core/log.hpp"
#include "tween_world.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::tween::kEndless;
using engine::tween::LoopType;
using engine::tween::Sequence;
using engine::tween::Tween;

namespace {

struct SequenceFixture : ::testing::Test {
    test::TweenWorld w;
    // Declared after the world, which has to exist to make it.
    test::Probe& probe = w.MakeProbe();
    std::vector<std::string> journal;

    Tween To(float end, float duration) { return w.Value(probe, end, duration, test::Linear()); }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(fmt::format("{}@{:.2f}", what, probe.value)); };
    }
};

TEST_F(SequenceFixture, AppendedTweensRunInTurnEachFromWhereTheLastEnded) {
    probe.value = 1.0f;
    Sequence s = engine::tween::MakeSequence(w.rt)
                     .Append(To(3.0f, 0.5f))
                     .AppendCallback(Note("between"))
                     .Append(To(2.0f, 0.5f))
                     .OnComplete(Note("done"));
    // The two callbacks take up no time.
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    w.Frames(15);
    // A quarter of a second is half of the first tween: midway from 1 to 3.
    EXPECT_NEAR(probe.value, 2.0f, 1e-3f);
    w.Frames(30);
    EXPECT_NEAR(probe.value, 2.5f, 1e-3f); // the second started from 3, not from 1
    // 45 of the 60 frames have been used.
    EXPECT_EQ(w.FramesUntilDone(s), 15);
    EXPECT_EQ(probe.value, 2.0f);
    // The callback between the tweens sees exactly 3: the first has landed on its end and the
    // second has not moved the probe yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"between@3.00", "done@2.00"}));
}

TEST_F(SequenceFixture, JoinInsertAndIntervalsPlaceTweensOnTheTimeLine) {
    auto& a = w.Make("a");
    auto& b = w.Make("b");
    // Before the last call a runs over 0.25..0.75, b joins at the start of a and runs over
    // 0.25..0.5, and the probe is inserted at 0..0.25. PrependInterval then shifts everything by
    // 0.25, giving a 0.5..1, b 0.5..0.75 and the probe 0.25..0.5.
    Sequence s = engine::tween::MakeSequence(w.rt)
                     .AppendInterval(0.25f)
                     .Append(engine::tween::MoveX(a.transform(), 1.0f, 0.5f, test::Linear()))
                     .Join(engine::tween::MoveX(b.transform(), 1.0f, 0.25f, test::Linear()))
                     .Insert(0.0f, To(1.0f, 0.25f))
                     .PrependInterval(0.25f);
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    w.Frames(30); // 0.5 s: the probe (0.25..0.5) is done, a and b have just begun
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_NEAR(a.transform().position().x, 0.0f, 1e-3f);
    w.Frames(15); // 0.75 s
    // a is halfway through its half second, while b, half as long, has just ended.
    EXPECT_NEAR(a.transform().position().x, 0.5f, 1e-3f);
    EXPECT_EQ(b.transform().position().x, 1.0f);
    w.FramesUntilDone(s);
    EXPECT_EQ(a.transform().position().x, 1.0f);
}

TEST_F(SequenceFixture, AnEndlessRestartingSequenceRewindsAndRunsItsCallbacksEveryLoop) {
    Sequence s = engine::tween::MakeSequence(w.rt)
                     .AppendCallback(Note("start"))
                     .Append(To(1.0f, 0.25f))
                     .Append(To(4.0f, 0.25f))
                     .AppendCallback(Note("end"))
                     .SetLoops(kEndless);
    w.Frames(30 * 3 + 8); // three loops and a bit
    EXPECT_TRUE(s.IsActive());
    // A loop lasts 30 frames, so this is frame 8 of the fourth. The first tween takes 15 frames
    // from 0 to 1, which gives 8 / 15.
    EXPECT_NEAR(probe.value, 8.0f / 15.0f, 1e-3f); // back in the first tween, from 0
    // Each "start" sees 0, so the probe is rewound before the callback at the head of the next
    // loop runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"start@0.00", "end@4.00", "start@0.00", "end@4.00",
                                                 "start@0.00", "end@4.00", "start@0.00"}));
}

TEST_F(SequenceFixture, ANestedSequenceRestartsWithItsParent) {
    auto& other = w.MakeProbe();
    // Lasts 0.3 s with its closing interval, so the outer sequence takes 0.55 s, or 33 frames a
    // loop.
    Sequence inner = engine::tween::MakeSequence(w.rt)
                         .AppendCallback(Note("inner start"))
                         .Append(To(2.0f, 0.25f))
                         .AppendCallback(Note("inner end"))
                         .AppendInterval(0.05f);
    engine::tween::MakeSequence(w.rt)
        .Append(inner)
        .Append(w.Value(other, 1.0f, 0.25f, test::Linear()))
        .AppendCallback(Note("outer end"))
        .SetLoops(2);
    w.Frames(39); // 0.65 s, into the second loop: both rewound, the inner one running again
    // Frame 39 is 6 frames, or 0.1 s, into the second loop. The inner tween covers 2 in 0.25 s, so
    // it stands at 0.8.
    EXPECT_NEAR(probe.value, 0.8f, 1e-3f);
    // The other tween only starts 0.3 s into a loop, so here it must be back at its starting
    // value.
    EXPECT_EQ(other.value, 0.0f);
    // Brings the total to 67 frames, just past the 66 of both loops.
    w.Frames(28);
    // Rewinding crosses no callback: each runs once a loop, going forwards.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"inner start@0.00", "inner end@2.00", "outer end@2.00",
                                        "inner start@0.00", "inner end@2.00", "outer end@2.00"}));
}

TEST_F(SequenceFixture, AYoyoSequenceRunsBackThroughItsTweensAndCallbacks) {
    engine::tween::MakeSequence(w.rt)
        .Append(To(1.0f, 0.25f))
        .AppendCallback(Note("middle"))
        .Append(To(3.0f, 0.25f))
        .SetLoops(2, LoopType::Yoyo);
    w.Frames(40); // 2/3 s: running back, a third of the way back through the second tween
    // Ten frames back from the end is 1/3 s on the time line, which is a third into the tween from
    // 1 to 3: 1 + 2/3 = 5/3.
    EXPECT_NEAR(probe.value, 5.0f / 3.0f, 1e-3f);
    w.Frames(25);
    EXPECT_EQ(probe.value, 0.0f);
    // The callback is passed once in each direction, and the probe is at 1 both times.
    EXPECT_EQ(journal, (std::vector<std::string>{"middle@1.00", "middle@1.00"}));
}

TEST_F(SequenceFixture, KillingASequenceKillsWhatItHolds) {
    Tween inner = To(1.0f, 1.0f);
    Sequence s = engine::tween::MakeSequence(w.rt).Append(inner);
    w.Frames(30);
    engine::log::Capture capture;
    // A held tween belongs to its sequence, so killing it directly is refused with a message and
    // leaves it active.
    inner.Kill(); // through the sequence only
    EXPECT_TRUE(capture.Contains("inside a sequence"));
    EXPECT_TRUE(inner.IsActive());
    // With true the held tweens jump to their ends before they go: the probe is at 0.5 here and
    // lands on 1.
    s.Kill(true);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, AHeldTweenWhoseObjectDiesIsDroppedAndTheRestRunsOn) {
    auto& doomed = w.Make("doomed");
    Sequence s = engine::tween::MakeSequence(w.rt)
                     .Append(engine::tween::MoveX(doomed.transform(), 5.0f, 0.5f))
                     .Join(To(1.0f, 1.0f));
    w.Frames(10);
    w.rt.Destroy(doomed);
    // The sequence still lasts one second, the length of the joined tween, so 50 of its 60 frames
    // are left. The lost tween neither stops it nor changes its timing.
    EXPECT_EQ(w.FramesUntilDone(s), 50);
    EXPECT_EQ(probe.value, 1.0f);
}

TEST_F(SequenceFixture, AnEndlessSequenceOfOneBlendableTurnKeepsTurning) {
    auto& spinner = w.Make("spinner");
    engine::tween::MakeSequence(w.rt)
        .Append(engine::tween::BlendableRotateBy(spinner.transform(), {0, 360, 0}, 1.0f,
                                                 engine::Space::Self, test::Linear()))
        .SetLoops(kEndless);
    w.Frames(60 * 2 + 15); // two turns and a quarter
    // 135 frames are 2.25 turns, or 810 degrees, and 810 - 720 = 90.
    EXPECT_NEAR(spinner.transform().eulerAngles().y, 90.0f, 0.2f);
}

struct MisuseCase {
    const char* name;
    // Takes the fixture as an argument because the table is built outside any test and has no
    // world of its own to act on.
    std::function<void(SequenceFixture&)> act;
    // Only has to occur within a logged line, so the rest of the line may differ.
    const char* message;
};

// Adds the parameter through WithParamInterface, since the fixture already derives from Test and
// TestWithParam would bring in a second Test base.
class SequenceMisuse : public SequenceFixture, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(SequenceMisuse, IsNamedAndIgnored) {
    // Starts before the act, which is what logs the message.
    engine::log::Capture capture;
    GetParam().act(*this);
    EXPECT_TRUE(capture.Contains(GetParam().message)) << testing::PrintToString(capture.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SequenceMisuse,
    ::testing::Values(MisuseCase{"ChangedWhileRunning",
                                 [](SequenceFixture& f) {
                                     Sequence s =
                                         engine::tween::MakeSequence(f.w.rt).Append(f.To(1, 1));
                                     // One frame is enough to set the sequence running. After that
                                     // its contents are fixed.
                                     f.w.Frames(1);
                                     s.Append(f.To(2, 1));
                                     // Would be 2 if the late Append had been taken.
                                     EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
                                 },
                                 "Append on a sequence that is already running"},
                      MisuseCase{"TweenAlreadyRunning",
                                 [](SequenceFixture& f) {
                                     Tween t = f.To(1, 1);
                                     // The tween has started by itself here, so a sequence can no
                                     // longer take it over.
                                     f.w.Frames(1);
                                     engine::tween::MakeSequence(f.w.rt).Join(t);
                                     // Refusing the tween must not harm it: it runs on alone.
                                     EXPECT_TRUE(t.IsActive());
                                 },
                                 "Join: the tween already runs on its own"},
                      MisuseCase{"TweenInTwoSequences",
                                 [](SequenceFixture& f) {
                                     Tween t = f.To(1, 1);
                                     engine::tween::MakeSequence(f.w.rt).Append(t);
                                     // The first sequence keeps the tween. With two owners, both
                                     // would drive the same value.
                                     engine::tween::MakeSequence(f.w.rt).Append(t);
                                 },
                                 "Append: the tween is already inside a sequence"},
                      MisuseCase{"ItselfInside",
                                 [](SequenceFixture& f) {
                                     Sequence s = engine::tween::MakeSequence(f.w.rt);
                                     s.Append(s);
                                 },
                                 "a sequence cannot hold itself"},
                      MisuseCase{"EndlessTweenInside",
                                 [](SequenceFixture& f) {
                                     Sequence s = engine::tween::MakeSequence(f.w.rt).Append(
                                         f.To(1, 0.5f).SetLoops(kEndless, LoopType::Yoyo));
                                     // An endless tween would leave the sequence without an end,
                                     // so a single pass counts: 0.5 s.
                                     EXPECT_DOUBLE_EQ(s.Duration(), 0.5);
                                 },
                                 "an endless tween inside a sequence runs once"},
                      MisuseCase{"NegativeInterval",
                                 [](SequenceFixture& f) {
                                     engine::tween::MakeSequence(f.w.rt).AppendInterval(-1.0f);
                                 },
                                 "AppendInterval needs 0 or more seconds, got -1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
