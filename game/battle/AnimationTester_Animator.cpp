/*
 * Fires the animator's trigger, doing nothing while the reference is empty, so Init or an
 * assignment comes first.
 */
#include "game/battle/AnimationTester_Animator.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void AnimationTester_Animator::Init() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimationTester_Animator::Play() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Play");
}

} // namespace game
