/*
 * Plays an Animator on a small hero skeleton and checks states, fades, bone poses and parameters
 * after simulated frames. HeroController builds the state graph that most tests share, and
 * HeroFixture puts it on a hero in its own world. The table-driven Transitions test sets
 * parameters, runs frames and compares the state step by step. The other tests cover blending,
 * rest poses, time scale, disabling, bad names, direct jumps and copies.
 */
#include "anim_fixture.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>
#include <optional>

using engine::Animator;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterKind;

namespace {

// Idle (loop 1 s) -Run-> Run (loop 0.5 s) <-Fly-> Fly; any state -Punch + PunchCount-> Punch0 or
// Punch1 (0.4 s each), back to Run at their end; Idle -Win, at 0.5 of a pass-> Wave.
std::shared_ptr<const AnimatorController> HeroController() {
    // Built through a mutable pointer and returned as pointer to const, so the animators that
    // receive it cannot alter the graph.
    auto c = std::make_shared<AnimatorController>("hero");
    c->AddParameter("Run", ParameterKind::Trigger);
    c->AddParameter("Fly", ParameterKind::Bool);
    c->AddParameter("PunchCount", ParameterKind::Int);
    c->AddParameter("Punch", ParameterKind::Trigger);
    c->AddParameter("Win", ParameterKind::Trigger);
    // The last number is the yaw the bone reaches at the clip's end, so the idle arm stands at 5
    // degrees after half a second. Idle is added first and is therefore the default state.
    c->AddState({"Idle", test::TurnClip("idle", 1.0f, true, "arm", 10.0f)});
    c->AddState({"Run", test::TurnClip("run", 0.5f, true, "spine", 20.0f)});
    c->AddState({"Fly", test::TurnClip("fly", 1.0f, true, "spine", 30.0f)});
    c->AddState({"Punch0", test::TurnClip("punch0", 0.4f, false, "arm", 90.0f)});
    c->AddState({"Punch1", test::TurnClip("punch1", 0.4f, false, "arm", -90.0f)});
    c->AddState({"Wave", test::TurnClip("wave", 1.0f, false, "arm", 45.0f)});
    c->AddTransition({.from = "Idle", .to = "Run", .conditions = {{"Run"}}, .duration = 0.1f});
    c->AddTransition({.from = "Run", .to = "Fly", .conditions = {{"Fly"}}, .duration = 0.0f});
    c->AddTransition({.from = "Fly",
                      .to = "Run",
                      .conditions = {{"Fly", ConditionMode::IfNot}},
                      .duration = 0.0f});
    for (int i = 0; i < 2; ++i) {
        const std::string punch = "Punch" + std::to_string(i);
        // There is no .from, so a punch can start in any state. Both transitions wait for the same
        // trigger and PunchCount picks one; left unset it reads 0 and leads to Punch0.
        c->AddTransition({.to = punch,
                          .conditions = {{"Punch"}, {"PunchCount", ConditionMode::Equals, i}},
                          .duration = 0.0f});
        // With no condition, the exit time alone ends the punch: a 0.4 s clip is still in Punch0
        // at 0.35 s and has gone to Run by 0.45 s.
        c->AddTransition({.from = punch, .to = "Run", .hasExitTime = true, .duration = 0.0f});
    }
    // Needs both the trigger and the moment. In the loop case Win is set at 0.6 s, after this
    // pass's 0.5 mark, so Idle lasts until 1.5 s: still Idle at 1.4 s, Wave at 1.55 s.
    c->AddTransition({.from = "Idle",
                      .to = "Wave",
                      .conditions = {{"Win"}},
                      .hasExitTime = true,
                      .exitTime = 0.5f,
                      .duration = 0.0f});
    return c;
}

// Members are initialised in the order declared: the world must exist before the hero, and the
// hero before its animator and bones. The references stay usable as long as w lives.
struct HeroFixture : ::testing::Test {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    Animator& anim = hero.AddComponent<Animator>(HeroController());
    engine::GameObject& spine = *hero.Find("hips/spine");
    engine::GameObject& arm = *hero.Find("hips/spine/arm");
};

struct Step {
    std::function<void(Animator&)> act; // before the frames; may be empty
    double seconds;                     // run at 60 frames a second
    std::string state;                  // expected afterwards
    // Left empty, the step does not check for a fade.
    std::optional<bool> fading = std::nullopt;
};

struct TransitionCase {
    const char* name;
    std::vector<Step> steps;
};

class Transitions : public HeroFixture, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, FollowParameters) {
    int index = 0;
    for (const Step& s : GetParam().steps) {
        // Calling an empty std::function throws, so steps that only let time pass are skipped
        // here.
        if (s.act) s.act(anim);
        // Adding 0.5 rounds to the nearest frame, because the cast alone would turn 20.999 into
        // 20. A step of 0 seconds runs no frame and only carries out its act.
        w.Run(static_cast<int>(s.seconds * 60.0 + 0.5), 1.0 / 60.0);
        EXPECT_EQ(anim.currentStateName(), s.state) << "after step " << index;
        if (s.fading) {
            EXPECT_EQ(anim.IsInTransition(), *s.fading) << "after step " << index;
        }
        ++index;
    }
}

// The closure keeps the bare pointer, so the name must outlive it; the string literals used here
// do.
auto Trigger(const char* name) {
    return [name](Animator& a) { a.SetTrigger(name); };
}

// The target counts as the current state from the start of a fade: one frame after the trigger the
// state is Run with the 0.1 s fade still going, and six frames later the fade is over. A Punch set
// during that fade stays pending and is taken once it ends.
INSTANTIATE_TEST_SUITE_P(
    Animator, Transitions,
    ::testing::Values(
        TransitionCase{"StaysWithoutParameters", {{{}, 2.0, "Idle", false}}},
        TransitionCase{"TriggerFadesIntoState",
                       {{Trigger("Run"), 1.0 / 60, "Run", true}, {{}, 0.1, "Run", false}}},
        TransitionCase{"TriggerIsConsumedOnce",
                       {{Trigger("Run"), 0.2, "Run"},
                        {[](Animator& a) { EXPECT_FALSE(a.IsTriggerSet("Run")); }, 0.0, "Run"}}},
        TransitionCase{"ResetTriggerCancels",
                       {{[](Animator& a) {
                             a.SetTrigger("Run");
                             // Cleared before a frame runs, so no transition gets to see the
                             // trigger.
                             a.ResetTrigger("Run");
                         },
                         0.5, "Idle"}}},
        TransitionCase{"BoolBothWays",
                       {{Trigger("Run"), 0.2, "Run"},
                        {[](Animator& a) { a.SetBool("Fly", true); }, 0.1, "Fly"},
                        {[](Animator& a) { a.SetBool("Fly", false); }, 0.1, "Run"}}},
        TransitionCase{"IntChoosesAmongTriggeredTransitions",
                       {{[](Animator& a) {
                             a.SetInteger("PunchCount", 1);
                             a.SetTrigger("Punch");
                         },
                         0.1, "Punch1"}}},
        TransitionCase{"ExitTimeLeavesAtTheClipsEnd",
                       {{Trigger("Punch"), 0.35, "Punch0"}, {{}, 0.1, "Run"}}},
        TransitionCase{"TriggerSetDuringAFadeWaitsForItsEnd",
                       {{Trigger("Run"), 1.0 / 60, "Run", true},
                        {Trigger("Punch"), 1.0 / 60, "Run", true},
                        {{}, 0.1, "Punch0", false}}},
        TransitionCase{"AnyStateDoesNotRestartItsOwnTarget",
                       {{Trigger("Punch"), 0.2, "Punch0"},
                        {[](Animator& a) {
                             // About 0.2 s into the 0.4 s clip the time is near 0.5. Another 0.05
                             // s brings it to about 0.625, while a restart would leave it near
                             // 0.125, so the check above 0.6 tells the two apart.
                             a.SetTrigger("Punch");
                             EXPECT_GT(a.normalizedTime(), 0.4);
                         },
                         0.05, "Punch0"},
                        {[](Animator& a) { EXPECT_GT(a.normalizedTime(), 0.6); }, 0.0, "Punch0"}}},
        TransitionCase{"LoopExitTimeWaitsForThePassesMoment",
                       {{{}, 0.6, "Idle"}, {Trigger("Win"), 0.8, "Idle"}, {{}, 0.15, "Wave"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroFixture, CrossFadeBlendsThePoses) {
    auto c = std::make_shared<AnimatorController>("blend");
    auto hold = [](const char* name, float yaw) {
        // The pose ignores the time it is given, so the yaw measured below depends on the blend
        // weight alone.
        return engine::MakeClip(
            {.name = name, .loop = true, .tracks = {{"spine", [yaw](float, engine::BonePose& p) {
                                                         p.rotation = engine::AngleAxisDegrees(
                                                             yaw, engine::kUp);
                                                     }}}});
    };
    c->AddState({"A", hold("a", 0.0f)});
    c->AddState({"B", hold("b", 90.0f)});
    anim.SetController(c);
    // One frame in A, the first and so default state, before the fade begins.
    w.Run(1, 0.1);
    anim.CrossFade("B", 0.5f);
    // Half of the 0.5 s fade: 0 and 90 degrees blend to 45. The next 0.25 s completes it.
    w.Run(1, 0.25);
    EXPECT_NEAR(test::YawOf(spine), 45.0f, 0.5f);
    EXPECT_TRUE(anim.IsInTransition());
    w.Run(1, 0.25);
    EXPECT_NEAR(test::YawOf(spine), 90.0f, 0.01f);
    EXPECT_FALSE(anim.IsInTransition());
}

TEST_F(HeroFixture, BonesTheStateDoesNotAnimateReturnToRestAndOthersAreLeftAlone) {
    engine::GameObject& anchor = hero.AddChild("anchor"); // animated by no clip
    w.Run(30, 1.0 / 60);
    EXPECT_NEAR(test::YawOf(arm), 5.0f, 0.2f); // idle turns the arm
    // The run clip turns only the spine, and half a second is well past the 0.1 s fade, so nothing
    // drives the arm any more.
    anim.SetTrigger("Run");
    w.Run(30, 1.0 / 60);
    EXPECT_NEAR(test::YawOf(arm), 0.0f, 1e-3f);
    // Rest means the bone's own starting pose, here an offset of (1, 0, 0), not a zeroed
    // transform.
    EXPECT_EQ(arm.transform().localPosition(), engine::Vec3(1, 0, 0));
    anchor.transform().SetLocalEulerAngles({0, 33, 0});
    w.Run(10, 1.0 / 60);
    EXPECT_NEAR(test::YawOf(anchor), 33.0f, 1e-3f);
}

TEST_F(HeroFixture, FollowsTimeScaleAndSpeed) {
    w.rt.time().SetTimeScale(0.5f);
    w.Run(60, 1.0 / 60);
    EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-3);
    w.rt.time().SetTimeScale(1.0f);
    anim.SetSpeed(2.0f);
    w.Run(30, 1.0 / 60);
    // Normalised time keeps counting whole passes instead of wrapping at 1: 0.5 from the
    // half-speed second, plus 0.5 s at speed 2, makes 1.5.
    EXPECT_NEAR(anim.normalizedTime(), 1.5, 1e-3);
}

TEST_F(HeroFixture, DisabledAnimatorHoldsStateAndPoseButKeepsParameters) {
    w.Run(30, 1.0 / 60);
    const double before = anim.normalizedTime();
    const float yaw = test::YawOf(arm);
    anim.SetEnabled(false);
    anim.SetTrigger("Run");
    w.Run(30, 1.0 / 60);
    // Exact comparison is intended, since a disabled animator must not advance at all.
    EXPECT_EQ(anim.normalizedTime(), before);
    EXPECT_EQ(test::YawOf(arm), yaw);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(w.rt.Module<engine::AnimationModule>().animatorCount(), 0u);
    anim.SetEnabled(true);
    // The trigger set while disabled was kept, so the first frame after enabling acts on it.
    w.Run(1, 1.0 / 60);
    EXPECT_EQ(anim.currentStateName(), "Run");
}

TEST_F(HeroFixture, UnknownOrMistypedParameterIsLoggedOnceAndIgnored) {
    engine::log::Capture log;
    for (int i = 0; i < 3; ++i) {
        anim.SetTrigger("Jump");
        EXPECT_FALSE(anim.GetBool("Jump"));
        anim.SetBool("Run", true); // a trigger, not a bool
        EXPECT_EQ(anim.GetInteger("Fly"), 0);
    }
    anim.Play("Nowhere");
    w.Run(10, 1.0 / 60);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    // Twelve bad parameter calls give three lines, one for each name, even though "Jump" is
    // misused through two different methods. The unknown state adds the fourth.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("\"Jump\""));
    EXPECT_TRUE(log.Contains("\"Run\""));
    EXPECT_TRUE(log.Contains("\"Fly\""));
    EXPECT_TRUE(log.Contains("\"Nowhere\""));
}

TEST_F(HeroFixture, PlayJumpsAtOnceAtTheGivenTime) {
    anim.Play("Wave", 0.5f);
    w.Run(1, 1.0 / 60);
    EXPECT_EQ(anim.currentStateName(), "Wave");
    EXPECT_FALSE(anim.IsInTransition());
    // Wave lasts 1 s, so the single frame adds 1/60 to the start: 0.5 + 0.0167 = 0.5167.
    EXPECT_NEAR(anim.normalizedTime(), 0.5 + 1.0 / 60, 1e-4);
}

TEST(AnimatorCopy, ATemplateCopyPlaysOnItsOwn) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    hero.AddComponent<Animator>(HeroController()).SetSpeed(2.0f);
    engine::GameObject& copy = w.rt.Instantiate(hero);
    Animator& mine = *copy.GetComponent<Animator>();
    // Set on the copy alone. The original must stay in Idle, which shows that the two share no
    // parameter values.
    mine.SetTrigger("Run");
    // Fifteen frames at speed 2 make 0.5 s of clip time, which turns the original's arm by half of
    // its 10 degrees.
    w.Run(15, 1.0 / 60);
    EXPECT_EQ(mine.currentStateName(), "Run");
    EXPECT_EQ(hero.GetComponent<Animator>()->currentStateName(), "Idle");
    EXPECT_EQ(mine.speed(), 2.0f);
    // Each drives its own bones: the original's idle arm is half way through its turn, the
    // copy's running arm is back at rest.
    EXPECT_NEAR(test::YawOf(*hero.Find("hips/spine/arm")), 5.0f, 0.2f);
    EXPECT_NEAR(test::YawOf(*copy.Find("hips/spine/arm")), 0.0f, 1e-3f);
}

} // namespace
