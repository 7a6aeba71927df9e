// The animator controllers: states over the clips and the transitions the game's parameters
// drive (Animations.hpp says which).
#include "engine/core/log.hpp"
#include "game/content/Animations.hpp"
#include "game/content/HeroClipSet.hpp"

#include <memory>

namespace game::content {

using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransitionDefinition;
using engine::ConditionMode;
using engine::ParameterKind;

namespace {

// Built on the first call and kept for the rest of the run. The hero controller, the store
// controller and HeroClips() go through here, so they hold the same clip objects rather than
// copies made anew.
const HeroClipSet& Hero() {
    static const HeroClipSet clips = MakeHeroClips();
    return clips;
}

const EnemyClipSet& Enemy() {
    static const EnemyClipSet clips = MakeEnemyClips();
    return clips;
}

// A controller's definitions are ours: one it refuses is a fault of this file.
void Must(bool added, const char* what) {
    // A refusal is only logged. Building goes on and the controller is still returned, lacking the
    // one parameter, state or transition that `what` names.
    if (!added) engine::log::Error("content: the animator controllers refused {}", what);
}

// An empty `from` stands for any state, as the calls below use it. With several conditions, a
// transition waits for them together: a punch needs both its trigger and its number.
AnimatorTransitionDefinition When(std::string from, std::string to,
                                  std::vector<AnimatorCondition> conditions, float fade) {
    AnimatorTransitionDefinition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = fade;
    return t;
}

// Back to `to` once the clip has played through.
AnimatorTransitionDefinition AtEnd(std::string from, std::string to, float fade) {
    // There are no conditions, so the exit time alone decides. It is a fraction of the clip, so
    // 1.0 lets the clip finish before the fade begins.
    AnimatorTransitionDefinition t = When(std::move(from), std::move(to), {}, fade);
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    return t;
}

// For triggers and bools, which are simply set or not; the 0 fills the number that only comparing
// modes such as Equals need.
AnimatorCondition If(const char* p) {
    return {p, ConditionMode::If, 0};
}

// Parameters go in first, then states, then transitions, because a transition refers to both by
// name. Keep that order when adding to it.
std::shared_ptr<const AnimatorController> MakeHero() {
    auto c = std::make_shared<AnimatorController>("Hero");
    const HeroClipSet& clips = Hero();
    for (const auto& [name, kind] : std::initializer_list<std::pair<const char*, ParameterKind>>{
             {"Run", ParameterKind::Trigger},
             {"Fly", ParameterKind::Bool},
             {"Flex", ParameterKind::Trigger},
             {"Fight", ParameterKind::Trigger},
             {"PunchCount", ParameterKind::Int},
             {"Punch", ParameterKind::Trigger},
             {"FinalPunch", ParameterKind::Trigger}})
        Must(c->AddParameter(name, kind), name);
    // No call names a starting state; in each of the three controllers the state it waits in is
    // the first one added. The select clip is missing here because only the store's controller
    // plays it.
    for (const auto& [name, clip] : std::initializer_list<std::pair<const char*, engine::ClipPtr>>{
             {"Idle", clips.idle},
             {"Run", clips.run},
             {"Fly", clips.fly},
             {"Flex", clips.flex},
             {"FightIdle", clips.fightIdle},
             {"Punch0", clips.punch0},
             {"Punch1", clips.punch1},
             {"Punch2", clips.punch2},
             {"FinalPunch", clips.finalPunch}})
        Must(c->AddState({name, clip, 1.0f}), name);

    // From any state first: the finish, the fight and every blow win over the run's states.
    Must(c->AddTransition(When("", "Flex", {If("Flex")}, 0.2f)), "to Flex");
    // The guard has no transition of its own, so it is left only through the transitions from any
    // state. Setting "Run" or "Fly" during the fight leads nowhere from it.
    Must(c->AddTransition(When("", "FightIdle", {If("Fight")}, 0.15f)), "to FightIdle");
    Must(c->AddTransition(When("", "FinalPunch", {If("FinalPunch")}, 0.06f)), "to FinalPunch");
    // One transition for each punch, told apart by the number: "Punch" with "PunchCount" at 2 goes
    // to Punch2. A count outside 0 to 2 matches none of them, so no punch starts. Set the count
    // before pulling the trigger.
    for (int n = 0; n < 3; ++n) {
        AnimatorTransitionDefinition t =
            When("", "Punch" + std::to_string(n),
                 {If("Punch"), {"PunchCount", ConditionMode::Equals, n}}, 0.05f);
        // Lets a punch cut into itself, so a quick second tap with the same count starts the clip
        // over instead of being passed by while that punch still plays.
        t.canTransitionToSelf = true;
        Must(c->AddTransition(t), "to a punch");
    }
    Must(c->AddTransition(When("Idle", "Run", {If("Run")}, 0.15f)), "Idle to Run");
    Must(c->AddTransition(When("Idle", "Fly", {If("Fly")}, 0.3f)), "Idle to Fly");
    Must(c->AddTransition(When("Run", "Fly", {If("Fly")}, 0.3f)), "Run to Fly");
    // "Fly" is a bool, so flight lasts while it is held true and clearing it brings the run back.
    // It leads to Run even when the hero took off straight from Idle.
    Must(c->AddTransition(When("Fly", "Run", {{"Fly", ConditionMode::IfNot, 0}}, 0.3f)),
         "Fly to Run");
    // The finish pose has no timed way out: it stays until "Run" or one of the transitions from
    // any state.
    Must(c->AddTransition(When("Flex", "Run", {If("Run")}, 0.2f)), "Flex to Run");
    for (const char* punch : {"Punch0", "Punch1", "Punch2", "FinalPunch"})
        Must(c->AddTransition(AtEnd(punch, "FightIdle", 0.12f)), "a punch back to the guard");
    return c;
}

std::shared_ptr<const AnimatorController> MakeEnemy() {
    auto c = std::make_shared<AnimatorController>("Enemy");
    const EnemyClipSet& clips = Enemy();
    for (const char* p : {"Punch", "OnWin", "Hit"})
        Must(c->AddParameter(p, ParameterKind::Trigger), p);
    Must(c->AddState({"Guard", clips.guard, 1.0f}), "Guard");
    Must(c->AddState({"Punch", clips.punch, 1.0f}), "Punch");
    Must(c->AddState({"Hit", clips.hit, 1.0f}), "Hit");
    Must(c->AddState({"Victory", clips.victory, 1.0f}), "Victory");
    // Victory has no transition back to the guard, which is why it keeps playing. Only the "Punch"
    // transition from any state can still leave it.
    Must(c->AddTransition(When("", "Victory", {If("OnWin")}, 0.25f)), "to Victory");
    AnimatorTransitionDefinition punch = When("", "Punch", {If("Punch")}, 0.08f);
    punch.canTransitionToSelf = true;
    Must(c->AddTransition(punch), "to Punch");
    // From the guard only, so a recoil never breaks off a haymaker or a victory, and a second hit
    // does not restart a recoil already playing.
    Must(c->AddTransition(When("Guard", "Hit", {If("Hit")}, 0.05f)), "to Hit");
    Must(c->AddTransition(AtEnd("Punch", "Guard", 0.15f)), "Punch back");
    Must(c->AddTransition(AtEnd("Hit", "Guard", 0.1f)), "Hit back");
    return c;
}

std::shared_ptr<const AnimatorController> MakeStore() {
    auto c = std::make_shared<AnimatorController>("Store");
    Must(c->AddParameter("OnSelect", ParameterKind::Trigger), "OnSelect");
    Must(c->AddState({"Idle", Hero().idle, 1.0f}), "Idle");
    Must(c->AddState({"Select", Hero().select, 1.0f}), "Select");
    AnimatorTransitionDefinition select = When("", "Select", {If("OnSelect")}, 0.15f);
    // Choosing again while the pose still plays starts it over.
    select.canTransitionToSelf = true;
    Must(c->AddTransition(select), "to Select");
    Must(c->AddTransition(AtEnd("Select", "Idle", 0.25f)), "Select back");
    return c;
}

} // namespace

// Built once; callers share the same const controller, so what differs between two animated
// objects has to live outside it.
std::shared_ptr<const AnimatorController> HeroAnimatorController() {
    static const auto controller = MakeHero();
    return controller;
}

std::shared_ptr<const AnimatorController> EnemyAnimatorController() {
    static const auto controller = MakeEnemy();
    return controller;
}

std::shared_ptr<const AnimatorController> StoreAnimatorController() {
    static const auto controller = MakeStore();
    return controller;
}

// Holds one clip more than the hero controller has states: the store's select clip, so that it too
// can be found by name.
const std::vector<engine::ClipPtr>& HeroClips() {
    static const std::vector<engine::ClipPtr> all = [] {
        const HeroClipSet& c = Hero();
        return std::vector<engine::ClipPtr>{c.idle,   c.run,    c.fly,    c.flex,       c.fightIdle,
                                            c.punch0, c.punch1, c.punch2, c.finalPunch, c.select};
    }();
    return all;
}

const std::vector<engine::ClipPtr>& EnemyClips() {
    static const std::vector<engine::ClipPtr> all = [] {
        const EnemyClipSet& c = Enemy();
        return std::vector<engine::ClipPtr>{c.guard, c.punch, c.hit, c.victory};
    }();
    return all;
}

// Compares the whole name the clip itself carries, prefix included, so "Run" alone does not find
// "Hero/Run". The hero's clips are searched first.
engine::ClipPtr FindClip(std::string_view name) {
    for (const auto* set : {&HeroClips(), &EnemyClips()})
        for (const engine::ClipPtr& clip : *set)
            if (clip->name() == name) return clip;
    return nullptr;
}

} // namespace game::content
