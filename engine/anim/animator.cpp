/*
 * Runs a state machine over clips and writes the resulting pose to a rig. Parameters of every kind
 * live as ints in values_, in the order of the controller's parameter list, and states and
 * transitions are handled as indices into the controller, with -1 for no state. The parameter
 * setters only change values_, which the transitions read at the next Advance; Play and CrossFade
 * change the state at once, through the same Enter that transitions use. Replacing the controller
 * has to reset all of this together, since the indices mean nothing in another controller.
 */
#include "engine/anim/animator.hpp"

#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// The rig and bindings are not copied because they belong to the other object's bones.
// SetController leaves bound_ false, so the copy binds to its own object at its first step.
Animator::Animator(const Animator& other) : Cloneable(other), speed_(other.speed_) {
    SetController(other.controller_);
}

void Animator::OnEnable() {
    runtime().Module<AnimationModule>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* m = runtime().FindModule<AnimationModule>()) m->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters())
            values_.push_back(p.defaultValue);
    // With current_.state back at -1 the next Advance enters the default state. bindings_ has one
    // entry per state of the old controller, so bound_ must drop as well or SampleInto would index
    // it with the new controller's states.
    current_ = {};
    source_ = {};
    fading_ = false;
    bound_ = false;
}

// ---------------------------------------------------------------- parameters

bool Animator::Warn(std::string_view name) const {
    // Parameter and state names share this list, so a name already logged as one is silent as the
    // other. SetController does not clear it. It is mutable because the const getters warn too.
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return false;
    warned_.emplace_back(name);
    return true;
}

int Animator::Lookup(std::string_view name, ParameterKind kind, std::string_view use) const {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    if (index < 0) {
        if (Warn(name))
            log::Warning("animator of \"{}\": no parameter \"{}\"; {} ignored", gameObject().name(),
                         name, use);
        return -1;
    }
    if (controller_->parameters()[static_cast<std::size_t>(index)].kind != kind) {
        if (Warn(name))
            log::Warning("animator of \"{}\": parameter \"{}\" is not of the kind {} uses; ignored",
                         gameObject().name(), name, use);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Lookup(name, ParameterKind::Trigger, "SetTrigger"); i >= 0)
        values_[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Lookup(name, ParameterKind::Trigger, "ResetTrigger"); i >= 0)
        values_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Lookup(name, ParameterKind::Trigger, "IsTriggerSet");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Lookup(name, ParameterKind::Bool, "SetBool"); i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Lookup(name, ParameterKind::Bool, "GetBool");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Lookup(name, ParameterKind::Int, "SetInteger"); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Lookup(name, ParameterKind::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

void Animator::SetSpeed(float speed) {
    // Negated so that NaN is refused along with negative values; the earlier speed stays in force.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        log::Error("animator of \"{}\": speed {} refused; speeds are 0 or more",
                   gameObject().name(), speed);
        return;
    }
    speed_ = speed;
}

// ---------------------------------------------------------------- states

std::string_view Animator::currentStateName() const {
    if (!controller_ || current_.state < 0) return {};
    return controller_->states()[static_cast<std::size_t>(current_.state)].name;
}

int Animator::StateOrWarn(std::string_view name) const {
    const int index = controller_ ? controller_->StateIndex(name) : -1;
    if (index < 0 && Warn(name))
        log::Warning("animator of \"{}\": no state \"{}\"; ignored", gameObject().name(), name);
    return index;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const int s = StateOrWarn(state); s >= 0)
        Enter(s, 0.0f, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const int s = StateOrWarn(state); s >= 0)
        Enter(s, std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f, 0.0);
}

// Gives null both for no state and for a state without a clip, and callers must handle that. The
// raw pointer lasts only as long as something holds the controller.
const AnimationClip* Animator::ClipOf(int state) const {
    if (state < 0) return nullptr;
    return controller_->states()[static_cast<std::size_t>(state)].clip.get();
}

float Animator::SpeedOf(int state) const {
    return state < 0 ? 0.0f : controller_->states()[static_cast<std::size_t>(state)].speed;
}

// Makes `state` the current one, fading over `duration` seconds of the animator's time, or
// switching at once when that is 0 or nothing was playing yet. `normalizedTime` is the starting
// point in the new clip: 0.5 in a 2 s clip restarts its head at 1 s.
void Animator::Enter(int state, float duration, double normalizedTime) {
    // Fading while already fading starts from the state faded into; the older one is dropped.
    fading_ = duration > 0.0f && current_.state >= 0;
    if (fading_) {
        // The playhead is copied along with the state, so the old clip carries on from where it
        // was while it fades out.
        source_ = current_;
        fadeElapsed_ = 0.0;
        fadeDuration_ = duration;
    } else {
        source_ = {};
    }
    current_.state = state;
    current_.head = ClipPlayhead(ClipOf(state));
    const AnimationClip* clip = ClipOf(state);
    current_.head.Restart(clip ? normalizedTime * clip->duration() : 0.0);
}

// An empty list holds, which is how a transition with only an exit time gets through.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const int v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v != 0;
            break;
        case ConditionMode::IfNot:
            ok = v == 0;
            break;
        case ConditionMode::Equals:
            ok = v == c.threshold;
            break;
        case ConditionMode::NotEqual:
            ok = v != c.threshold;
            break;
        case ConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case ConditionMode::Less:
            ok = v < c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// All the tests come before the first change, so a transition that is not taken leaves its
// triggers set for another one or a later frame.
bool Animator::TryTransition(int index) {
    const auto& t = controller_->transitions()[static_cast<std::size_t>(index)];
    // Without this, an any-state transition whose bool stays true would restart its own target
    // each time it was tried.
    if (t.from < 0 && t.to == current_.state && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && !current_.head.Reached(t.exitTime)) return false;
    if (!ConditionsHold(t)) return false;
    // Only triggers are spent; bools and ints keep their values and can satisfy the next
    // transition as well.
    for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].kind ==
            ParameterKind::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    Enter(t.to, t.duration, 0.0);
    return true;
}

bool Animator::TryTransitions() {
    if (fading_) return false;
    // The first success returns, so one step takes at most one transition, and one from any state
    // wins over those of the current state.
    for (int i : controller_->AnyStateTransitions())
        if (TryTransition(i)) return true;
    for (int i : controller_->TransitionsFrom(current_.state))
        if (TryTransition(i)) return true;
    return false;
}

// ---------------------------------------------------------------- stepping

void Animator::Bind() {
    rig_ = Rig(gameObject());
    bindings_.assign(controller_->states().size(), {});
    // A state without a clip keeps an empty binding, which is never read because SampleInto falls
    // back to the rest pose for it.
    for (std::size_t i = 0; i < controller_->states().size(); ++i)
        if (const auto& clip = controller_->states()[i].clip) bindings_[i] = rig_.Bind(*clip);
    bound_ = true;
}

void Animator::SampleInto(const Playing& playing, Pose& out) const {
    const AnimationClip* clip = ClipOf(playing.state);
    if (!clip) {
        out = rig_.restPose();
        return;
    }
    rig_.Sample(*clip, bindings_[static_cast<std::size_t>(playing.state)],
                playing.head.sampleTime(), out);
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || controller_->states().empty()) return;
    if (!bound_) Bind();
    if (current_.state < 0) Enter(controller_->defaultState(), 0.0f, 0.0);
    // Transitions are tried before the heads move, so exit times are judged on the time reached by
    // the previous step, and a state entered here already advances in this one.
    TryTransitions();

    // The animator's speed scales the fade as well as the clips, while a state's speed scales only
    // its own clip. With a frame of 0.1 s, animator speed 2 and state speed 0.5, the fade moves on
    // 0.2 s and the clip 0.1 s.
    const double step = static_cast<double>(deltaTime) * speed_;
    if (fading_) source_.head.Advance(step * SpeedOf(source_.state), passed_);
    current_.head.Advance(step * SpeedOf(current_.state), passed_);

    // pose_ takes the new state's pose unmixed; the fade then blends into it in place, so when the
    // fade is over it needs no further work.
    SampleInto(current_, pose_);
    if (fading_) {
        fadeElapsed_ += step;
        // Enter sets fading_ only for a duration above 0, so this does not divide by zero. After
        // 0.05 s of a 0.2 s fade, w is 0.25.
        const double w = fadeElapsed_ / fadeDuration_;
        if (w < 1.0) {
            SampleInto(source_, fadePose_);
            for (std::size_t i = 0; i < pose_.size(); ++i)
                pose_[i] = Blend(fadePose_[i], pose_[i], static_cast<float>(w));
        } else {
            fading_ = false;
            source_ = {};
        }
    }
    rig_.Apply(pose_);

    // Handlers may change this animator, even its controller: keep the clips alive meanwhile.
    const auto keep = controller_;
    // Delivery comes last, when the bones hold this frame's pose and the fade is settled. Nothing
    // after it touches the state, so a Play or SetController made by a handler stands.
    dispatch_.Deliver(gameObject(), passed_);
}

} // namespace engine
