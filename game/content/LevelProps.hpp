#pragma once
// What a level's other objects look like, made in code: the enemy's body, a gate's frame, a
// diamond, a multiplier zone's tile. Level files do not name these, so they are plain functions
// rather than catalogue entries.

#include "engine/core/math.hpp"
#include "game/core/CharacterType.hpp"

#include <cstddef>

namespace engine {
class GameObject;
}

namespace game::content {

void AddEnemyBody(engine::GameObject& body);
// Two posts, a pale panel in the hero's colour and a top bar, for a gate `size` wide and high.
void AddGateFrame(engine::GameObject& gate, CharacterType hero, engine::Vec3 size);
void AddDiamond(engine::GameObject& diamond);
// The `index`-th tile of the zone row: alternating warm colours, brighter along the row.
void AddZoneTile(engine::GameObject& zone, engine::Vec3 size, std::size_t index);

} // namespace game::content
