/*
 * Checks where animation falls within a frame: poses are written after Update and before
 * LateUpdate, and an effect started by a clip event emits in that same frame. The tests build a
 * small hero in a fresh world, give it an Animator and step frames of 0.1 seconds, so the clip's
 * time is known after each run. The last one counts what the module still holds once the hero is
 * destroyed.
 */
#include "anim_fixture.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_effect.hpp"

#include <gtest/gtest.h>

using engine::Animator;
using engine::AnimatorController;

namespace {

// Turns the arm to 70 degrees in LateUpdate and notes the yaw Update saw.
class LateAdjust : public engine::Component {
  public:
    explicit LateAdjust(engine::GameObject& bone) : bone_(bone) {}
    void Update() override { seenInUpdate = test::YawOf(bone_); }
    void LateUpdate() override {
        bone_.transform().SetLocalRotation(engine::AngleAxisDegrees(70.0f, engine::kUp));
    }
    // Overwritten in each Update, so after a run it holds what the last frame saw.
    float seenInUpdate = 0.0f;

  private:
    engine::GameObject& bone_;
};

// The clip turns the arm by 36 degrees at most, so a yaw of 70 can only come from LateAdjust.
std::shared_ptr<const AnimatorController> Turning(std::vector<engine::ClipEvent> events = {}) {
    auto c = std::make_shared<AnimatorController>("turn");
    c->AddState({"S", test::TurnClip("turn", 1.0f, true, "arm", 36.0f, std::move(events))});
    return c;
}

TEST(AnimationModule, PosesAreWrittenAfterUpdateAndBeforeLateUpdate) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    engine::GameObject& arm = *hero.Find("hips/spine/arm");
    hero.AddComponent<Animator>(Turning());
    auto& late = hero.AddComponent<LateAdjust>(arm);
    w.Run(10, 0.1);
    EXPECT_NEAR(test::YawOf(arm), 70.0f, 1e-3f); // LateUpdate has the last word
    // Update sees what LateUpdate left in the frame before, not the pose still to be written.
    EXPECT_NEAR(late.seenInUpdate, 70.0f, 1e-3f);
}

TEST(AnimationModule, AnEffectPlayedByAClipEventEmitsInTheSameFrame) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    engine::ParticleEffectSettings s;
    // With no steady rate, the burst is the only source of particles and the count is exact.
    s.rateOverTime = 0.0f;
    s.bursts = {{.time = 0.0f, .count = 3}};
    auto& fx = hero.AddChild("hit").AddComponent<engine::ParticleEffect>(s);
    auto& events = hero.AddComponent<test::EventLog>();
    events.onMessage = [&fx](std::string_view) { fx.Play(); };
    hero.AddComponent<Animator>(Turning({{0.25f, "Hit"}}));
    w.Run(2, 0.1);
    EXPECT_EQ(fx.particleCount(), 0u);
    // Two frames brought the clip to 0.2, short of the event at 0.25; this third one takes it to
    // 0.3 and past the event.
    w.Run(1, 0.1);
    ASSERT_EQ(events.received, (std::vector<std::string>{"Hit@3"}));
    EXPECT_EQ(fx.particleCount(), 3u);
}

TEST(AnimationModule, ADestroyedAnimatorOrEffectLeavesTheModule) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    hero.AddComponent<Animator>(Turning());
    engine::ParticleEffectSettings s;
    // A looping effect does not run out by itself, so the later drop to 0 comes from destroying
    // the hero.
    s.looping = true;
    hero.AddComponent<engine::ParticleEffect>(s).Play();
    w.Run(2, 0.1);
    auto& module = w.rt.Module<engine::AnimationModule>();
    EXPECT_EQ(module.animatorCount(), 1u);
    EXPECT_EQ(module.effectCount(), 1u);
    w.rt.Destroy(hero);
    w.Run(2, 0.1);
    EXPECT_EQ(module.animatorCount(), 0u);
    EXPECT_EQ(module.effectCount(), 0u);
}

} // namespace
