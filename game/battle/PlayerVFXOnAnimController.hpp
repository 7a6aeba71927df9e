#pragma once
// Plays the hit, flex and final-punch effects at the animation events of the current hero's
// hub, each for its own time. It binds on the first hero switch of a level (the gates'
// OnChangeCharacter, subscribed one frame after its first frame), from the next frame on, to the
// hub of the hero the switch chose, and stays unbound until then.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleEffect;
}

namespace game {

class PlayerAnimationEvents;

class PlayerVFXOnAnimController : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

    void PlayVfxFlex();
    void PlayVfxFlex1();
    void PlayVfxFinalHit();
    void PlayVfxHit0();
    void PlayVfxHit1();
    void PlayVfxHit2();

    // The gates switched the hero: binds to its hub once the battle knows it.
    void OnChangeCharacter();

    engine::Ref<engine::ParticleEffect> VfxOnFlex;
    engine::Ref<engine::ParticleEffect> VfxOnFlex1;
    engine::Ref<engine::ParticleEffect> VfxHit0;
    engine::Ref<engine::ParticleEffect> VfxHit1;
    engine::Ref<engine::ParticleEffect> VfxHit2;
    engine::Ref<engine::ParticleEffect> VfxHitFinal;
    engine::Ref<engine::ParticleEffect> OnFinPunchVFX1;
    float TimeVfxOnFlex = 1.0f;
    float TimeVfxHit0 = 0.3f;
    float TimeVfxHit1 = 0.3f;
    float TimeVfxHit2 = 0.3f;
    float TimeVfxHitFinal = 1.0f;

    const PlayerAnimationEvents* Events() const { return Events_.Get(); }

  private:
    void FinPunchVFX1();
    engine::Routine AnimEventsCheck();
    engine::Routine PlayCheck(engine::Ref<engine::ParticleEffect> effect, float time);
    void Play(const engine::Ref<engine::ParticleEffect>& effect, float time);

    engine::Ref<PlayerAnimationEvents> Events_;
    engine::Subscriptions events_;
    engine::Subscriptions gates_;
};

} // namespace game
