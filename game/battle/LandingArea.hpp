#pragma once
// The ground the knocked-out enemy lands on, built around the level's zone row: a solid floor
// under the row and back to the enemy, and walls along both sides and across the far end, so a
// launched enemy stays on the floor and comes to rest among the zones.

#include "engine/core/math.hpp"
#include "game/level/BattleSettings.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct LandingBounds {
    engine::Vec3 min{0.0f}; // x and z of the enclosed floor; y its top
    engine::Vec3 max{0.0f};
};

// The floor's extent: the zone row's, reaching back to `from` (the enemy), with a margin.
LandingBounds LandingAreaBounds(const std::vector<level::Zone>& zones, engine::Vec3 from);

// "LandingArea" under `level`: the floor and the three walls as solid boxes.
engine::GameObject& AddLandingArea(engine::GameObject& level, const LandingBounds& bounds);

} // namespace game
