// The hero's animator parameters through a level: run, fly, flex, fight, the punch combo and
// the final punch, and the flight effects.

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"
#include "game/battle/PlayerAnimController.hpp"
#include "game/content/Animations.hpp"
#include "tests/game/run/run_world.hpp"

namespace {

// A run whose hero has a bare animator controller and one extra flight effect, so the tests read
// the parameters that PlayerAnimController sets and not the states they lead to.
struct AnimWorld : test::RunWorld {
    // These references are bound after the RunWorld base has built the level, which is why the
    // hero can be looked up here.
    game::PlayerAnimController& controller = *Hero().GetComponent<game::PlayerAnimController>();
    engine::Animator& animator = *Hero().Find("Body")->GetComponent<engine::Animator>();
    engine::ParticleEffect& flight =
        Hero().AddChild("Flight").AddComponent<engine::ParticleEffect>();

    // Parameters only, so no transition consumes a trigger before it is read.
    AnimWorld() {
        animator.SetController(game::PlayerAnimController::BareController());
        controller.VfxsOnFlight.emplace_back(&flight);
    }

    // The triggers set since the last call, as "Run Flex ..." in the parameters' order.
    std::string Triggers() {
        // Reading a trigger also resets it, so each call reports only what was set since the one
        // before. The order is that of the list, not the order of setting.
        std::string out;
        for (const char* t : {"Run", "Flex", "Fight", "Punch", "FinalPunch"})
            if (animator.IsTriggerSet(t)) {
                out += out.empty() ? t : std::string(" ") + t;
                animator.ResetTrigger(t);
            }
        return out;
    }
};

TEST(PlayerAnimController, DrivesTheHerosAnimatorOnItsRig) {
    // A plain RunWorld keeps the content's own controller, so this test covers the real states and
    // transitions that AnimWorld leaves out.
    test::RunWorld r;
    const auto& controller = *r.Hero().GetComponent<game::PlayerAnimController>();
    const auto* animator = r.Hero().Find("Body")->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller(), game::content::HeroAnimatorController().get());
    EXPECT_EQ(controller.anim.Get(), animator);
    EXPECT_EQ(controller.CurrentData.Get(), &r.Body());
    ASSERT_EQ(controller.VfxsOnFlight.size(), 1u) << "the content's flight streaks";
    // The run starts the hero's run cycle.
    r.StartRun();
    // Leaves time for the transition into the run cycle before the state's name is read.
    r.Frames(20);
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST(PlayerAnimController, FollowsTheRunFromTheFirstTouchToTheBattle) {
    AnimWorld a;
    EXPECT_EQ(a.Triggers(), "");
    a.StartRun();
    EXPECT_EQ(a.Triggers(), "Run");

    a.gameC().OnAllFilled.Raise();
    EXPECT_TRUE(a.animator.GetBool("Fly"));
    EXPECT_TRUE(a.flight.isPlaying());
    a.gameC().OnAllDisfilled.Raise();
    EXPECT_FALSE(a.animator.GetBool("Fly"));
    EXPECT_FALSE(a.flight.isEmitting());

    // Filled again so that the cinematic begins in mid-flight and has a flight to end.
    a.gameC().OnAllFilled.Raise();
    game::CinematickController::Instance()->StartCinematick();
    EXPECT_FALSE(a.animator.GetBool("Fly")) << "out of flight for the cinematic";
    EXPECT_FALSE(a.flight.isEmitting());
    EXPECT_EQ(a.Triggers(), "Flex");
    // Plays the cinematic to its end, which sets Run again after the Flex of its start.
    a.Seconds(game::CinematickController::kLength);
    EXPECT_EQ(a.Triggers(), "Run");

    a.gameC().OnFinish.Raise();
    EXPECT_EQ(a.Triggers(), "Fight");
    EXPECT_EQ(a.controller.countOfParts(), 0);
    // Ending the flight does not count as filled slots: the costume is empty, so the battle gets 0
    // of 14.
    EXPECT_EQ(a.gameC().PlayerPartsFilled, 0);
    EXPECT_EQ(a.gameC().PLayerMaxParts, 14);
}

TEST(PlayerAnimController, PunchTapsCycleThroughThreePunchesAndTheFinalPunchIsApart) {
    AnimWorld a;
    a.StartRun();
    // Throws away the Run trigger, so that the first tap below reads as Punch alone.
    a.Triggers();
    // The animator's PunchCount is the punch being thrown, while the controller's is the next one.
    // After the fifth tap they are 1 and 2.
    for (const int expected : {0, 1, 2, 0, 1}) {
        a.gameC().OnPlayerInputPunch.Raise();
        EXPECT_EQ(a.animator.GetInteger("PunchCount"), expected);
        EXPECT_EQ(a.Triggers(), "Punch");
    }
    EXPECT_EQ(a.controller.PunchCount(), 2);
    // Has a trigger of its own and touches neither count, so the animator still holds the 1 of the
    // last tap.
    a.gameC().OnFinalPunch.Raise();
    EXPECT_EQ(a.Triggers(), "FinalPunch");
    EXPECT_EQ(a.controller.PunchCount(), 2) << "the final punch leaves the combo where it was";
    EXPECT_EQ(a.animator.GetInteger("PunchCount"), 1);
}

} // namespace
