#include "engine/anim/animation_module.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/clip_player.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

AnimationModule::AnimationModule(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddStageHook(Stage::Animation, [this] { Step(); });
}

AnimationModule::~AnimationModule() {
    runtime_.RemoveStageHook(Stage::Animation, hook_);
}

void AnimationModule::Step() {
    const float dt = runtime_.time().DeltaTime();
    // Effects come last so that one played by a clip event this frame emits this frame, from
    // where the pose just put it.
    animators_.Walk([dt](Animator& a) {
        if (a.isActiveAndEnabled()) a.Advance(dt);
    });
    players_.Walk([dt](ClipPlayer& p) {
        if (p.isActiveAndEnabled()) p.Advance(dt);
    });
    effects_.Walk([dt](ParticleEffect& e) {
        if (e.isActiveAndEnabled()) e.Simulate(dt);
    });
}

} // namespace engine
