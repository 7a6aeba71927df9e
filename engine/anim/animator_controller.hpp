#pragma once
// What an animator plays: parameters (triggers, bools, ints), states that each play a clip,
// and transitions between states. Built once, then shared read-only by every animator using it
// (std::shared_ptr<const AnimatorController>).
//
// Transitions are tried every frame while the animator is not cross-fading: first those from
// any state, then those from the current state, each group in the order added; the first whose
// conditions all hold (and whose exit time has come, when it has one) is taken, and the
// triggers its conditions name are consumed. A trigger stays set until a transition consumes
// it or it is reset, so one set during a cross-fade is taken once the fade ends.
//
// Definitions are checked as they are added: one that names an unknown state or parameter, uses
// a condition that does not fit the parameter's kind, or could never wait (no condition and no
// exit time) is refused with a message naming it; the rest of the controller still works.

#include "engine/anim/animation_clip.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterKind { Trigger, Bool, Int };

// If / IfNot test a trigger (If only) or a bool; the others compare an int with the threshold.
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::If;
    int threshold = 0;
};

struct AnimatorStateDefinition {
    std::string name{};
    ClipPtr clip{}; // may be empty: the state holds the rest pose
    float speed = 1.0f;
};

struct AnimatorTransitionDefinition {
    std::string from{}; // empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the state being left
    float duration = 0.1f; // cross-fade, seconds of the animator's time; 0 switches at once
    bool canTransitionToSelf = false; // an any-state transition may restart its target
};

class AnimatorController {
  public:
    struct Parameter {
        std::string name;
        ParameterKind kind;
        int defaultValue;
    };
    struct Condition {
        int parameter;
        ConditionMode mode;
        int threshold;
    };
    struct Transition {
        int from; // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };

    explicit AnimatorController(std::string name = "controller") : name_(std::move(name)) {}

    // Each returns false, and logs why, when it refuses the definition.
    bool AddParameter(std::string name, ParameterKind kind, int defaultValue = 0);
    // The first state added is the default one.
    bool AddState(AnimatorStateDefinition state);
    bool SetDefaultState(std::string_view name);
    bool AddTransition(AnimatorTransitionDefinition transition);

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorStateDefinition>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // -1 when there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    // Indices into transitions(): those from any state, and those from one state.
    const std::vector<int>& AnyStateTransitions() const { return fromAny_; }
    const std::vector<int>& TransitionsFrom(int state) const;

  private:
    bool Refuse(const AnimatorTransitionDefinition& t, std::string_view why) const;

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<AnimatorStateDefinition> states_;
    std::vector<Transition> transitions_;
    std::vector<int> fromAny_;
    std::vector<std::vector<int>> fromState_;
    int defaultState_ = -1;
};

} // namespace engine
