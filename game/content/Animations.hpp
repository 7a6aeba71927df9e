#pragma once
// The animator controllers and clips of the heroes, the enemy and the store's skin models, on
// the rig every body is built on (HeroRig.hpp). The catalogue builds them by name under an
// object whose descendants hold the rig (ContentKind::Animator adds an Animator playing the
// controller; ContentKind::Clip a clip player playing the clip):
//
//   Animator "Hero"    parameters "Run" (trigger), "Fly" (bool), "Flex" (trigger), "Fight"
//                      (trigger), "PunchCount" (int 0..2), "Punch" (trigger), "FinalPunch"
//                      (trigger). Idle until "Run"; Run and Fly follow "Fly"; "Flex" from any
//                      state plays the finish pose; "Fight" from any state the guard; "Punch"
//                      plays punch 0, 1 or 2 by "PunchCount" and returns to the guard;
//                      "FinalPunch" plays the final blow.
//   Animator "Enemy"   "Punch" (trigger): a haymaker; "OnWin" (trigger): a victory it keeps
//                      playing; "Hit" (trigger): a recoil. It waits in its guard.
//   Animator "Store"   "OnSelect" (trigger): a skin model on the store's turntable strikes a
//                      pose and goes back to standing.
//   Clip "Hero/<state>" and "Enemy/<state>"   each state's clip, for the legacy clip player.
//
// Clip events call the hub operations on the animated object (GameObject::SendMessage):
//   Hero/Punch0 "FirstPunch", Hero/Punch1 "SecondPunch", Hero/Punch2 "ThirdPunch" at the
//   moment the fist lands (kPunchContact seconds in, so damage comes a little after the tap);
//   Hero/FinalPunch "FinPunch" (the blow lands), "FinPunchVFX", then "FinPunchVFX1";
//   Hero/Flex "Flex" (the first pose hits), then "Flex1" (the second).

#include "engine/anim/animator_controller.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace game::content {

// Seconds from a punch clip's start to its contact event.
inline constexpr float kPunchContact = 0.17f;

std::shared_ptr<const engine::AnimatorController> HeroAnimatorController();
std::shared_ptr<const engine::AnimatorController> EnemyAnimatorController();
std::shared_ptr<const engine::AnimatorController> StoreAnimatorController();

// Every clip of each, named "Hero/<state>" and "Enemy/<state>".
const std::vector<engine::ClipPtr>& HeroClips();
const std::vector<engine::ClipPtr>& EnemyClips();
// A clip of either by its name; null when there is none.
engine::ClipPtr FindClip(std::string_view name);

} // namespace game::content
