#pragma once
// A gate's trigger volume: running through it offers the gate's hero to the level's gate
// controller (only the first gate of a level switches).

#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"

namespace game {

class GateTrigger : public engine::Component {
  public:
    // Called by the hero's contacts.
    void OnChange();

    CharacterType _characterType = CharacterType::Korvath;
    bool isRight = false; // the gate stands on the right side
};

} // namespace game
