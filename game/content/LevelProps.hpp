#pragma once
// What a level's other objects look like, made in code: a gate's frame, a diamond, a coin, a
// multiplier zone's tile with its number on the floor, the finish line, the enemy's arena (and
// the enemy's body, EnemyBody.hpp). Level files do not name these, so they are plain functions
// rather than catalogue entries.

#include "engine/core/math.hpp"
#include "game/content/EnemyBody.hpp"
#include "game/core/CharacterType.hpp"

#include <cstddef>

namespace engine {
class GameObject;
}

namespace game::content {

// Two pillars in the hero's colours, light bars across the opening and a top bar with a badge,
// for a gate `size` wide and high.
void AddGateFrame(engine::GameObject& gate, CharacterType hero, engine::Vec3 size);
// A faceted cyan gem about 0.6 across.
void AddDiamond(engine::GameObject& diamond);
// A gold coin standing up, facing along z, about 0.65 across.
void AddCoin(engine::GameObject& coin);
// The `index`-th tile of the zone row, `size` across: warm colours along the row; with a
// multiplier above 0, "x<multiplier>" drawn on it, reading from behind (its top toward +z).
void AddZoneTile(engine::GameObject& zone, engine::Vec3 size, std::size_t index,
                 int multiplier = 0);
// A checkered band `width` wide across the track at the object, under an arch.
void AddFinishLine(engine::GameObject& finish, float width);
// A raised round floor of `radius` for the fight, with pillars at its sides.
void AddArena(engine::GameObject& arena, float radius);

} // namespace game::content
