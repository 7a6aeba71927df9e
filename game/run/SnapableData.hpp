#pragma once
// What a costume piece on the track is: the slot it is meant for and its look for each hero.

#include "engine/core/ref.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct SnapablePartVisual {
    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    engine::Ref<engine::GameObject> Part; // the piece's look for that hero
    // The objects of that look whose renderers take the hero's skin material; may be empty.
    std::vector<engine::Ref<engine::GameObject>> RendererToChangeSkin;
};

struct SnapableData {
    BodyParts BodyPart = BodyParts::Head;
    std::vector<SnapablePartVisual> SnapableParts; // one look per hero
};

} // namespace game
