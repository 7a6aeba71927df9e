#pragma once
// Plays an AnimatorController on its object's rig. Stepped once a frame at Stage::Animation by
// the AnimationModule, with the frame's scaled duration times speed(); a disabled animator, or
// one on an inactive object, is not stepped and keeps its state, pose and parameters.
//
// A step: enter the default state (first step only); try the transitions (see
// animator_controller.hpp); advance the playing state, and the state being faded out of while a
// cross-fade lasts; write the pose (blended during a fade) to the bones; then deliver the clip
// events both states passed, in the order they were passed. So an event fires in the frame its
// clip passes it, once per pass, also when one long frame passes several events or loops.
//
// A parameter name the controller does not have, or one used as the wrong kind, is logged once
// per name and otherwise ignored (getters then read false or 0).

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/clip_event_dispatch.hpp"
#include "engine/anim/clip_playhead.hpp"
#include "engine/anim/rig.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationModule;

class Animator : public Cloneable<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // Same controller and speed; parameters back at their defaults, nothing played yet.
    Animator(const Animator& other);

    void OnEnable() override;
    void OnDisable() override;

    // Starts over: parameters at their defaults, the default state entered at the next step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    float speed() const { return speed_; }
    // 0 or more; 0 holds the pose (events do not fire).
    void SetSpeed(float speed);

    // The state playing, or being faded into; empty before the first step.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    bool IsInTransition() const { return fading_; }
    // Of the current state, not wrapped: 2.5 is halfway through a loop's third pass.
    double normalizedTime() const { return current_.head.normalizedTime(); }

    // Switches at once, or fades over `seconds`, to a state; an unknown name is logged once.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float seconds);
    // Resolves the bones again (after the object's tree changed); their current placements
    // become the rest pose.
    void Rebind() { bound_ = false; }

    const Rig& rig() const { return rig_; }

  private:
    friend class AnimationModule;

    struct Playing {
        int state = -1;
        ClipPlayhead head;
    };

    void Advance(float deltaTime);
    void Bind();
    void Enter(int state, float duration, double normalizedTime);
    bool TryTransitions();
    bool TryTransition(int index);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    const AnimationClip* ClipOf(int state) const;
    float SpeedOf(int state) const;
    void SampleInto(const Playing& playing, Pose& out) const;
    // The parameter's index when it exists and is of that kind; else -1, logged once a name.
    int Lookup(std::string_view name, ParameterKind kind, std::string_view use) const;
    int StateOrWarn(std::string_view name) const;
    bool Warn(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;

    std::vector<int> values_;
    Playing current_;
    Playing source_; // the state faded out of
    bool fading_ = false;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    bool bound_ = false;
    Rig rig_;
    std::vector<std::vector<int>> bindings_; // per state: rig indices of its clip's tracks
    Pose pose_, fadePose_;
    std::vector<PassedEvent> passed_;
    ClipEventDispatch dispatch_;
    mutable std::vector<std::string> warned_;
};

} // namespace engine
