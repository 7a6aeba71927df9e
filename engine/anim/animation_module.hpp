#pragma once
// The animation module: one per runtime (runtime.Module<engine::AnimationModule>(), made by the
// first animator, clip player or playing effect). At Stage::Animation it steps, with the
// frame's scaled duration, every enabled animator and clip player on an active object, in the
// order they were enabled, then every particle effect that is playing or still has particles.
// Idle effects and disabled animators cost nothing.

#include "engine/anim/detail/step_list.hpp"
#include "engine/events/event.hpp"

namespace engine {

class Runtime;
class Animator;
class ClipPlayer;
class ParticleEffect;

class AnimationModule {
  public:
    explicit AnimationModule(Runtime& runtime);
    ~AnimationModule();
    AnimationModule(const AnimationModule&) = delete;
    AnimationModule& operator=(const AnimationModule&) = delete;

    // The effects being simulated, for the renderer (their particles are what it draws).
    template <class F> void ForEachEffect(F&& fn) const { effects_.ForEach(fn); }
    std::size_t animatorCount() const { return animators_.size(); }
    std::size_t clipPlayerCount() const { return players_.size(); }
    std::size_t effectCount() const { return effects_.size(); }

    // Used by the components.
    void Add(Animator& a) { animators_.Add(a); }
    void Remove(Animator& a) { animators_.Remove(a); }
    void Add(ClipPlayer& p) { players_.Add(p); }
    void Remove(ClipPlayer& p) { players_.Remove(p); }
    void Add(ParticleEffect& e) { effects_.Add(e); }
    void Remove(ParticleEffect& e) { effects_.Remove(e); }

  private:
    void Step();

    Runtime& runtime_;
    EventToken hook_;
    anim_detail::StepList<Animator> animators_;
    anim_detail::StepList<ClipPlayer> players_;
    anim_detail::StepList<ParticleEffect> effects_;
};

} // namespace engine
