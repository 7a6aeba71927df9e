/*
 * Starts the clip player, doing nothing while the reference is empty, so Init or an assignment
 * comes first.
 */
#include "game/battle/AnimationTester_Legacy.hpp"

#include "engine/anim/clip_player.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void AnimationTester_Legacy::Init() {
    if (!anim) anim = GetComponent<engine::ClipPlayer>();
}

void AnimationTester_Legacy::Play() {
    if (engine::ClipPlayer* player = anim.Get()) player->Play();
}

} // namespace game
