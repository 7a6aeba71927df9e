/*
 * Builds a state machine from named definitions, turning names into indices as each definition is
 * added. A transition is resolved on the spot, so the states and parameters it names must be added
 * before it. Entries are only appended, never removed or reordered, which keeps the stored indices
 * valid. Each adder finishes its checks before it stores anything, so a refused definition leaves
 * the controller as it was.
 */
#include "engine/anim/animator_controller.hpp"

#include "engine/core/log.hpp"

#include <cmath>

namespace engine {

namespace {

std::string_view KindName(ParameterKind kind) {
    switch (kind) {
    case ParameterKind::Trigger:
        return "trigger";
    case ParameterKind::Bool:
        return "bool";
    case ParameterKind::Int:
        return "int";
    }
    return "?";
}

// The int case works by exclusion: a mode added to ConditionMode would be accepted for ints unless
// it is ruled out here.
bool Fits(ParameterKind kind, ConditionMode mode) {
    switch (kind) {
    case ParameterKind::Trigger:
        return mode == ConditionMode::If;
    case ParameterKind::Bool:
        return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case ParameterKind::Int:
        return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

} // namespace

bool AnimatorController::AddParameter(std::string name, ParameterKind kind, int defaultValue) {
    if (name.empty() || ParameterIndex(name) >= 0) {
        log::Error("animator controller \"{}\": parameter \"{}\" refused: {}", name_, name,
                   name.empty() ? "it has no name" : "the name is taken");
        return false;
    }
    // Triggers and bools are held as 0 or 1, so a default of 5 becomes 1; an int keeps its value.
    if (kind != ParameterKind::Int) defaultValue = defaultValue != 0 ? 1 : 0;
    parameters_.push_back({std::move(name), kind, defaultValue});
    return true;
}

bool AnimatorController::AddState(AnimatorStateDefinition state) {
    if (state.name.empty() || StateIndex(state.name) >= 0) {
        log::Error("animator controller \"{}\": state \"{}\" refused: {}", name_, state.name,
                   state.name.empty() ? "it has no name" : "the name is taken");
        return false;
    }
    // A bad speed is replaced rather than refused, so transitions that name this state still
    // resolve.
    if (!(state.speed >= 0.0f) || !std::isfinite(state.speed)) {
        log::Error("animator controller \"{}\": state \"{}\" has speed {}; speeds are 0 or more, "
                   "using 1",
                   name_, state.name, state.speed);
        state.speed = 1.0f;
    }
    states_.push_back(std::move(state));
    // fromState_ must grow in step with states_, because AddTransition indexes it by state without
    // a further check.
    fromState_.emplace_back();
    if (defaultState_ < 0) defaultState_ = 0;
    return true;
}

// An unknown name leaves the earlier default in place.
bool AnimatorController::SetDefaultState(std::string_view name) {
    const int index = StateIndex(name);
    if (index < 0) {
        log::Error("animator controller \"{}\": no state \"{}\" to make the default", name_, name);
        return false;
    }
    defaultState_ = index;
    return true;
}

// The result is false in every case, so that AddTransition can log and give up in one statement.
bool AnimatorController::Refuse(const AnimatorTransitionDefinition& t, std::string_view why) const {
    log::Error("animator controller \"{}\": transition {} -> {} refused: {}", name_,
               t.from.empty() ? "(any state)" : t.from, t.to, why);
    return false;
}

bool AnimatorController::AddTransition(AnimatorTransitionDefinition t) {
    // Here -1 can mean any state or a name that was not found, so the check below also looks at
    // whether `from` was empty.
    const int from = t.from.empty() ? -1 : StateIndex(t.from);
    const int to = StateIndex(t.to);
    if (!t.from.empty() && from < 0) return Refuse(t, fmt::format("no state \"{}\"", t.from));
    if (to < 0) return Refuse(t, fmt::format("no state \"{}\"", t.to));
    if (t.conditions.empty() && !t.hasExitTime)
        return Refuse(t, "it has neither a condition nor an exit time");
    if (t.hasExitTime && (!(t.exitTime >= 0.0f) || !std::isfinite(t.exitTime)))
        return Refuse(
            t, fmt::format("exit time {} is not a normalised time of 0 or more", t.exitTime));
    if (!(t.duration >= 0.0f) || !std::isfinite(t.duration))
        return Refuse(t, fmt::format("cross-fade of {} s", t.duration));

    // Collected in a local list, so a bad condition halfway through leaves transitions_ untouched.
    std::vector<Condition> conditions;
    for (const AnimatorCondition& c : t.conditions) {
        const int p = ParameterIndex(c.parameter);
        if (p < 0) return Refuse(t, fmt::format("no parameter \"{}\"", c.parameter));
        const ParameterKind kind = parameters_[static_cast<std::size_t>(p)].kind;
        if (!Fits(kind, c.mode))
            return Refuse(t, fmt::format("parameter \"{}\" is a {} and cannot be tested that way",
                                         c.parameter, KindName(kind)));
        conditions.push_back({p, c.mode, c.threshold});
    }
    transitions_.push_back({from, to, std::move(conditions), t.hasExitTime, t.exitTime, t.duration,
                            t.canTransitionToSelf});
    // Lists hold indices rather than pointers because transitions_ may move its elements as it
    // grows. Appending keeps each list in the order added, which is the order the animator tries
    // them in.
    const int index = static_cast<int>(transitions_.size() - 1);
    (from < 0 ? fromAny_ : fromState_[static_cast<std::size_t>(from)]).push_back(index);
    return true;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The empty list is static so that the reference outlives the call when `state` is -1 or out of
// range. Other results point into fromState_, which a later AddState may reallocate.
const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    static const std::vector<int> kNone;
    if (state < 0 || static_cast<std::size_t>(state) >= fromState_.size()) return kNone;
    return fromState_[static_cast<std::size_t>(state)];
}

} // namespace engine
