#pragma once
// What the objects of a level scene look like: meshes under them, made in code.

#include "engine/scene/game_object.hpp"
#include "game/level/LevelDefinition.hpp"

namespace game::level {

// A mesh child ("Mesh") at the block's offset, scaled to its size; returns it.
engine::GameObject& AddBlock(engine::GameObject& parent, const Block& block);

void AddHeroBody(engine::GameObject& body, CharacterType hero);
void AddEnemyBody(engine::GameObject& body);
void AddPieceLook(engine::GameObject& look, BodyParts slot, CharacterType hero);
void AddGateVisual(engine::GameObject& gate, const Gate& definition);
void AddDiamondVisual(engine::GameObject& diamond);
void AddZoneMarker(engine::GameObject& zone, const Zone& definition, std::size_t index);
// The level's sky, set as the scene's sky when the level starts.
void SetSky(engine::GameObject& root, const Sky& sky);

} // namespace game::level
