#pragma once
// The clips behind each controller, made once (HeroClips.cpp, EnemyClips.cpp) and shared.

#include "engine/anim/animation_clip.hpp"

namespace game::content {

struct HeroClipSet {
    engine::ClipPtr idle, run, fly, flex, fightIdle, punch0, punch1, punch2, finalPunch, select;
};

struct EnemyClipSet {
    engine::ClipPtr guard, punch, hit, victory;
};

HeroClipSet MakeHeroClips();
EnemyClipSet MakeEnemyClips();

} // namespace game::content
