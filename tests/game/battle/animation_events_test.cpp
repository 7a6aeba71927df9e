// The hero's animation events (PlayerAnimationEvents) and their effects
// (PlayerVFXOnAnimController): what each clip event raises, which effect plays for how long,
// nothing before the first hero switch, and punches of a hero left beside the fighter.

#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/PlayerAnimationEvents.hpp"
#include "game/battle/PlayerVFXOnAnimController.hpp"
#include "game/run/GatesController.hpp"
#include "tests/game/battle/battle_world.hpp"

namespace {

struct EffectsWorld : test::BattleWorld {
    // Looked up after the BattleWorld base has been built, since both references point at objects
    // of its scene. The hub is that of the default hero, the one Body() returns without a name.
    game::PlayerVFXOnAnimController& vfx =
        *Object("PlayerVFXOnAnimController").GetComponent<game::PlayerVFXOnAnimController>();
    game::PlayerAnimationEvents& hub = *Body().EVENTS.Get();
    // Effects of its own that play until stopped, so only the controller ends them.
    engine::ParticleEffect& Own(const char* name) {
        // A new child object for each effect keeps their playing states apart, so a test can tell
        // which one was started.
        return Object("PlayerVFXOnAnimController")
            .AddChild(name)
            .AddComponent<engine::ParticleEffect>();
    }
    EffectsWorld() {
        vfx.VfxOnFlex = &Own("Flex");
        vfx.VfxOnFlex1 = &Own("Flex1");
        vfx.VfxHit0 = &Own("Hit0");
        vfx.VfxHit1 = &Own("Hit1");
        vfx.VfxHit2 = &Own("Hit2");
        vfx.VfxHitFinal = &Own("HitFinal");
        vfx.OnFinPunchVFX1 = &Own("FinPunch1");
        // The lengths differ from one another, so an effect that ran for another one's time would
        // miss its window in the timing test.
        vfx.TimeVfxOnFlex = 0.5f;
        vfx.TimeVfxHit0 = 0.2f;
        vfx.TimeVfxHit1 = 0.3f;
        vfx.TimeVfxHit2 = 0.4f;
        vfx.TimeVfxHitFinal = 0.7f;
    }
};

TEST(PlayerAnimationEvents, TheClipsEventsAreItsOperationsOnTheRig) {
    test::BattleWorld b;
    b.FightNow();
    engine::GameObject& animated = b.Body().EVENTS->gameObject();
    // The operations are called by name, as text, so renaming a method without its registered name
    // would fail here.
    for (const char* op : {"FirstPunch", "SecondPunch", "ThirdPunch", "FinPunch", "FinPunchVFX",
                           "FinPunchVFX1", "Flex", "Flex1"})
        EXPECT_TRUE(animated.SendMessage(op)) << op;
    // The three punches and FinPunch raise the shared OnPunch besides their own event; the flexes
    // and the two effect events don't.
    EXPECT_EQ(b.Count("OnPunch"), 4) << "the three punches and the final blow";
    for (const char* e : {"OnFirstPunch", "OnSecondPunch", "OnThirdPunch", "OnFinPunch",
                          "OnFinPunchVFX", "OnFinPunchVFX1", "OnFlex", "OnFlex1"})
        EXPECT_EQ(b.Count(e), 1) << e;
    EXPECT_FALSE(animated.SendMessage("Kick"));
}

TEST(PlayerVFXOnAnimController, EachEventPlaysItsEffectForItsTime) {
    EffectsWorld e;
    // The controller picks up the hero's hub after this call and one frame. Until then Events() is
    // null, and the operations below would play nothing.
    e.vfx.OnChangeCharacter();
    e.Frames(1);
    ASSERT_EQ(e.vfx.Events(), &e.hub);
    using Op = void (game::PlayerAnimationEvents::*)();
    struct Case {
        Op op;
        engine::ParticleEffect* effect;
        float seconds;
    };
    // The seconds are what the controller applies, not what the field names suggest: both flexes
    // and FinPunchVFX1 run for the 0.7 of TimeVfxHitFinal, and FinPunch for the 0.5 of
    // TimeVfxOnFlex.
    const Case cases[] = {
        {&game::PlayerAnimationEvents::Flex, e.vfx.VfxOnFlex.Get(), 0.7f},
        {&game::PlayerAnimationEvents::Flex1, e.vfx.VfxOnFlex1.Get(), 0.7f},
        {&game::PlayerAnimationEvents::FinPunchVFX1, e.vfx.OnFinPunchVFX1.Get(), 0.7f},
        {&game::PlayerAnimationEvents::FinPunch, e.vfx.VfxHitFinal.Get(), 0.5f},
        {&game::PlayerAnimationEvents::FirstPunch, e.vfx.VfxHit0.Get(), 0.2f},
        {&game::PlayerAnimationEvents::SecondPunch, e.vfx.VfxHit1.Get(), 0.3f},
        {&game::PlayerAnimationEvents::ThirdPunch, e.vfx.VfxHit2.Get(), 0.4f},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.effect, nullptr);
        (e.hub.*c.op)();
        EXPECT_TRUE(c.effect->isPlaying());
        // Checked on both sides of the end with 0.05 s to spare, since time moves in whole frames.
        // For FirstPunch that means playing at 0.15 s and stopped by 0.25 s.
        e.Seconds(c.seconds - 0.05);
        EXPECT_TRUE(c.effect->isPlaying()) << c.seconds;
        e.Seconds(0.1);
        EXPECT_FALSE(c.effect->isPlaying()) << c.seconds;
    }
}

TEST(PlayerVFXOnAnimController, AGateSwitchBindsItAndTheBattleToTheChosenHero) {
    EffectsWorld e;
    e.StartRun();
    e.Frames(2);
    game::PlayerAnimationEvents& chosen = *e.Body("Duskren").EVENTS.Get();
    game::GatesController::Instance()->OnChange(game::CharacterType::Duskren, false);
    EXPECT_EQ(game::GatesController::Instance()->Events.Get(), &chosen);
    EXPECT_EQ(e.Battle().CurrentPlayerData.Get(), &e.Body("Duskren"));
    // The gate and the battle have the new hero as soon as OnChange returns, but the effects
    // controller needs this frame to follow.
    e.Frames(1);
    ASSERT_EQ(e.vfx.Events(), &chosen);
    chosen.SecondPunch();
    EXPECT_TRUE(e.vfx.VfxHit1->isPlaying());
    EXPECT_EQ(e.Enemy().health(), 4) << "the chosen hero's punches land";
}

TEST(PlayerVFXOnAnimController, PlaysNothingBeforeTheFirstHeroSwitch) {
    EffectsWorld e;
    // The hub raises its events as usual, but the controller isn't bound to it yet, so no effect
    // starts.
    e.hub.FirstPunch();
    e.hub.Flex();
    EXPECT_EQ(e.vfx.Events(), nullptr);
    EXPECT_FALSE(e.vfx.VfxHit0->isPlaying());
    EXPECT_FALSE(e.vfx.VfxOnFlex->isPlaying());
}

TEST(PlayerAnimationEvents, AFinalBlowAfterTheKnockoutStillPlaysItsEffectButHurtsNoMore) {
    EffectsWorld e;
    e.vfx.OnChangeCharacter();
    e.Frames(1);
    e.FightNow();
    // Each punch takes one of the enemy's 5 health, so the fifth knocks it out.
    for (int i = 0; i < 5; ++i)
        e.hub.FirstPunch();
    ASSERT_TRUE(e.Enemy().IsKnockedOut());
    // Counted after the knockout, so the next check shows that the final blow still raises OnPunch
    // while health stays at 0 and doesn't go below.
    const int punches = e.Count("OnPunch");
    e.hub.FinPunch();
    EXPECT_EQ(e.Count("OnPunch"), punches + 1);
    EXPECT_EQ(e.Enemy().health(), 0);
    EXPECT_TRUE(e.vfx.VfxHitFinal->isPlaying());
}

TEST(PlayerAnimationEvents, AHeroLeftBesideTheFighterLandsNoPunch) {
    test::BattleWorld b;
    b.FightNow();
    // This hero isn't the one fighting, so its clip event must neither raise OnPunch nor cost
    // health. The same call on the fighter's hub then takes the enemy from 5 to 4, which shows the
    // fight was running all along.
    b.Body("Duskren").EVENTS->FirstPunch();
    EXPECT_EQ(b.Count("OnPunch"), 0);
    EXPECT_EQ(b.Enemy().health(), 5);
    b.Body().EVENTS->FirstPunch();
    EXPECT_EQ(b.Enemy().health(), 4);
}

} // namespace
