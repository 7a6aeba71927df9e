// The heroes', the enemy's and the store's animators as the battle and the store drive them:
// the parameters the game sets, the clip events at frames inside their clips, the punch landing
// a little after the tap, each punch moving the rig, and the states the parameters lead to.

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/Animations.hpp"
#include "game/content/EnemyBody.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::AnimatorController;
using engine::ParameterKind;
using game::content::FindClip;

// Writes down every clip event that reaches the animated object.
class EventLog final : public engine::Component {
  public:
    // Takes every name and reports it as handled, so an event that a test does not expect is
    // logged too and shows up in the counts. The time is game time, the clock the punch test also
    // reads at the tap.
    bool ReceiveMessage(std::string_view name) override {
        calls.push_back({std::string(name), runtime().time().GameTime()});
        return true;
    }
    struct Call {
        std::string name;
        double at;
    };
    std::vector<Call> calls;
};

// Looks only for the listed parameters, so a controller may have more. A missing one ends this
// function at once and leaves the rest of its list unchecked, but the calling test goes on to its
// next controller.
void ExpectParameters(const AnimatorController& c,
                      const std::vector<std::pair<const char*, ParameterKind>>& expected) {
    for (const auto& [name, kind] : expected) {
        const int i = c.ParameterIndex(name);
        // Checked before the cast below, which would turn a negative index into a huge one.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c.parameters()[static_cast<std::size_t>(i)].kind, kind) << name;
    }
}

TEST(Animators, HaveTheParametersTheGameSets) {
    ExpectParameters(*game::content::HeroAnimatorController(),
                     {{"Run", ParameterKind::Trigger},
                      {"Fly", ParameterKind::Bool},
                      {"Flex", ParameterKind::Trigger},
                      {"Fight", ParameterKind::Trigger},
                      {"PunchCount", ParameterKind::Int},
                      {"Punch", ParameterKind::Trigger},
                      {"FinalPunch", ParameterKind::Trigger}});
    ExpectParameters(*game::content::EnemyAnimatorController(),
                     {{"Punch", ParameterKind::Trigger}, {"OnWin", ParameterKind::Trigger}});
    ExpectParameters(*game::content::StoreAnimatorController(),
                     {{"OnSelect", ParameterKind::Trigger}});
}

struct EventCase {
    const char* clip;
    std::vector<const char*> events; // in time order
};

TEST(Clips, CarryTheHubsEventsAtFramesInsideThem) {
    const std::vector<EventCase> cases{
        {"Hero/Punch0", {"FirstPunch"}},
        {"Hero/Punch1", {"SecondPunch"}},
        {"Hero/Punch2", {"ThirdPunch"}},
        {"Hero/FinalPunch", {"FinPunch", "FinPunchVFX", "FinPunchVFX1"}},
        {"Hero/Flex", {"Flex", "Flex1"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.clip);
        const engine::ClipPtr clip = FindClip(c.clip);
        ASSERT_NE(clip, nullptr);
        // The counts must match exactly, so an extra event fails as well. Stopping here on a
        // mismatch also keeps the loop below from reading past the clip's events.
        ASSERT_EQ(clip->events().size(), c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(clip->events()[i].function, c.events[i]);
            EXPECT_GT(clip->events()[i].time, 0.0f);
            EXPECT_LT(clip->events()[i].time, clip->duration());
        }
    }
    // The damage lags the tap as a punch would: the fist lands 0.15 to 0.3 s in.
    for (const char* punch : {"Hero/Punch0", "Hero/Punch1", "Hero/Punch2"}) {
        // The first event exists: the table above asks for one in each punch clip, and its ASSERT
        // would have ended the test otherwise.
        const float at = FindClip(punch)->events().front().time;
        EXPECT_GE(at, 0.15f) << punch;
        EXPECT_LE(at, 0.3f) << punch;
    }
    // Every other clip calls nothing.
    const std::set<std::string> calling{"Hero/Punch0", "Hero/Punch1", "Hero/Punch2",
                                        "Hero/FinalPunch", "Hero/Flex"};
    for (const auto* set : {&game::content::HeroClips(), &game::content::EnemyClips()}) {
        for (const engine::ClipPtr& clip : *set) {
            if (!calling.contains(clip->name())) {
                EXPECT_TRUE(clip->events().empty()) << clip->name();
            }
        }
    }
}

// A hero body with the hero's animator and a log of its events, stepped at 60 frames a second.
class HeroAnimatorTest : public testing::Test {
  protected:
    HeroAnimatorTest() {
        // The scene has no builder; the objects in it are made by the test.
        rt.AddSceneToBuild("s", nullptr);
        rt.LoadSceneNow(0);
        engine::GameObject& hero = rt.CreateObject("hero");
        body = game::content::BuildHeroBody(hero, game::CharacterType::Gromak);
        EXPECT_TRUE(
            game::content::GameContent().Build(game::content::ContentKind::Animator, "Hero", hero));
        animator = hero.GetComponent<engine::Animator>();
        // The log sits on the same object as the animator, because that is where the clip events
        // arrive.
        log = &hero.AddComponent<EventLog>();
        rt.Step();
    }

    // Steps until the state plays (at most two seconds); false if it never does.
    bool StepUntil(std::string_view state) {
        // Looks before it steps, so a state that already plays costs no frame. A blend still under
        // way does not count: the fist positions read afterwards must come from the state's own
        // pose and not from a mix of two.
        for (int i = 0; i < 120; ++i) {
            if (animator->IsInState(state) && !animator->IsInTransition()) return true;
            rt.Step();
        }
        return false;
    }

    engine::Vec3 Fist(bool right) const {
        return (right ? body.rig.handRight : body.rig.handLeft)->transform().position();
    }

    engine::Runtime rt;
    game::content::HeroBodyParts body;
    engine::Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(HeroAnimatorTest, FollowsTheLevelFromIdleThroughTheRunFlightAndFinish) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Run");
    EXPECT_TRUE(StepUntil("Run"));
    animator->SetBool("Fly", true);
    EXPECT_TRUE(StepUntil("Fly"));
    // The finish: flight off, then the flex, which calls its two events.
    animator->SetBool("Fly", false);
    animator->SetTrigger("Flex");
    EXPECT_TRUE(StepUntil("Flex"));
    // 170 frames are nearly three seconds, time for both flex events. The log is not cleared
    // before, so a count of exactly two also shows that the idle, the run and the flight called
    // nothing.
    rt.Run(170);
    ASSERT_EQ(log->calls.size(), 2u);
    EXPECT_EQ(log->calls[0].name, "Flex");
    EXPECT_EQ(log->calls[1].name, "Flex1");
    // The cinematic's end and the battle's start come in one moment.
    animator->SetTrigger("Run");
    // Both triggers are set with no frame between them, and the animator must still end in the
    // fight stance and not stay in the run.
    animator->SetTrigger("Fight");
    EXPECT_TRUE(StepUntil("FightIdle"));
}

TEST_F(HeroAnimatorTest, PunchesByCountLandAfterTheTapMoveTheFistAndReturnToTheGuard) {
    animator->SetTrigger("Fight");
    ASSERT_TRUE(StepUntil("FightIdle"));
    // For each PunchCount from 0 to 2, the event it must call and whether the right hand throws
    // it: the first punch is a left, the other two are rights.
    const std::vector<std::pair<const char*, bool>> punches{
        {"FirstPunch", false}, {"SecondPunch", true}, {"ThirdPunch", true}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(punches[static_cast<std::size_t>(n)].first);
        // Waits for the last punch to be over, so that the fist position read below is the one at
        // rest.
        ASSERT_TRUE(StepUntil("FightIdle"));
        const bool right = punches[static_cast<std::size_t>(n)].second;
        const engine::Vec3 guard = Fist(right);
        // Without this the last punch's event would still be in the log, and the wait below would
        // end before it stepped a frame.
        log->calls.clear();
        const double tap = rt.time().GameTime();
        // The count picks the state, Punch0 to Punch2, so it is set before the trigger and in the
        // same frame.
        animator->SetInteger("PunchCount", n);
        animator->SetTrigger("Punch");
        // Stops on the frame of the hit. The 40 frames are about 0.67 s, well past the 0.3 s
        // allowed, so a late punch fails on its lag and a missing one on the count.
        for (int i = 0; i < 40 && log->calls.empty(); ++i)
            rt.Step();
        ASSERT_EQ(log->calls.size(), 1u);
        EXPECT_EQ(log->calls[0].name, punches[static_cast<std::size_t>(n)].first);
        const double lag = log->calls[0].at - tap;
        EXPECT_GE(lag, 0.15);
        EXPECT_LE(lag, 0.3);
        EXPECT_TRUE(animator->IsInState(fmt::format("Punch{}", n)));
        // The loop stopped at the hit, so this measures how far the fist is from its guard at the
        // very moment the punch lands.
        EXPECT_GT(glm::length(Fist(right) - guard), 0.3f) << "the punch moves the fist";
    }
    EXPECT_TRUE(StepUntil("FightIdle"));
}

TEST_F(HeroAnimatorTest, TheFinalPunchCallsItsThreeEventsInOrder) {
    animator->SetTrigger("Fight");
    ASSERT_TRUE(StepUntil("FightIdle"));
    animator->SetTrigger("FinalPunch");
    ASSERT_TRUE(StepUntil("FinalPunch"));
    // An event called while the blend into the punch still ran is in the log already; these 90
    // frames, 1.5 s, take in the rest. The exact count again shows that the fight stance calls
    // nothing.
    rt.Run(90);
    ASSERT_EQ(log->calls.size(), 3u);
    EXPECT_EQ(log->calls[0].name, "FinPunch");
    EXPECT_EQ(log->calls[1].name, "FinPunchVFX");
    EXPECT_EQ(log->calls[2].name, "FinPunchVFX1");
    EXPECT_TRUE(StepUntil("FightIdle"));
}

TEST(EnemyAnimator, PunchesWinsAndKeepsItsGuardOtherwise) {
    engine::Runtime rt;
    rt.AddSceneToBuild("s", nullptr);
    rt.LoadSceneNow(0);
    engine::GameObject& enemy = rt.CreateObject("enemy");
    // The body hangs on a child while the animator sits on the enemy itself, so the animator has
    // to move a rig below its own object.
    const auto parts = game::content::AddEnemyBody(enemy.AddChild("Body"));
    auto& animator = enemy.AddComponent<engine::Animator>(game::content::EnemyAnimatorController());
    rt.Step();
    EXPECT_TRUE(animator.IsInState("Guard"));
    const engine::Vec3 fist = parts.rig.handRight->transform().position();
    animator.SetTrigger("Punch");
    rt.Run(26); // about the levels' delay from the enemy's punch to its hit
    EXPECT_TRUE(animator.IsInState("Punch"));
    // The fist must be well away from its guard by the time the hit counts, 26 frames or about
    // 0.43 s after the trigger.
    EXPECT_GT(glm::length(parts.rig.handRight->transform().position() - fist), 0.4f);
    // 86 frames after the trigger the punch must have ended by itself, with no other parameter
    // set.
    rt.Run(60);
    EXPECT_TRUE(animator.IsInState("Guard"));
    animator.SetTrigger("OnWin");
    rt.Run(30);
    EXPECT_TRUE(animator.IsInState("Victory"));
    // Two more seconds: unlike the punch, the victory must not fall back to the guard.
    rt.Run(120);
    EXPECT_TRUE(animator.IsInState("Victory")) << "it keeps celebrating";
}

TEST(StoreAnimator, StrikesAPoseOnSelectAndStandsAgain) {
    engine::Runtime rt;
    rt.AddSceneToBuild("s", nullptr);
    rt.LoadSceneNow(0);
    engine::GameObject& model = rt.CreateObject("model");
    game::content::BuildHeroBody(model, game::CharacterType::Mirelle);
    auto& animator = model.AddComponent<engine::Animator>(game::content::StoreAnimatorController());
    rt.Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("OnSelect");
    // A third of a second in, the pose must be playing; two seconds later the model must stand
    // again without a second trigger.
    rt.Run(20);
    EXPECT_TRUE(animator.IsInState("Select"));
    rt.Run(120);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

} // namespace
