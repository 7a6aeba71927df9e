#pragma once
// The trails a hero leaves while its costume is complete: streaks of its glow colour from both
// hands and both feet, left behind in the world as the hero runs or flies. Each is an inactive
// object whose effect plays as soon as it is shown.

#include "engine/physics/puppet/physics_puppet.hpp"
#include "game/content/HeroStyle.hpp"

#include <vector>

namespace game::content {

std::vector<engine::GameObject*> AddHeroTrails(const engine::PuppetRig& rig,
                                               const HeroPalette& palette);

} // namespace game::content
