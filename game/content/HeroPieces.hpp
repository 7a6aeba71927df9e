#pragma once
// A hero's costume outside its body: a slot's look on its own (as it sits on the anchor), the
// piece lying on the track (the same look, bigger and lit a little, about its middle, so it
// reads from the run camera) and the head above a gate (the bare head in its headgear).

#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game::content {

// How much bigger a piece on the track is than on the body.
float PieceScale(BodyParts slot);

// Each appends the objects that wear the skin material to `skinRenderers` when it is given.
void BuildSlotLook(engine::GameObject& under, CharacterType hero, BodyParts slot, SkinType skin,
                   std::vector<engine::GameObject*>* skinRenderers = nullptr);
void BuildPiece(engine::GameObject& under, CharacterType hero, BodyParts slot, SkinType skin,
                std::vector<engine::GameObject*>* skinRenderers = nullptr);
void BuildGateHead(engine::GameObject& under, CharacterType hero, SkinType skin);

} // namespace game::content
