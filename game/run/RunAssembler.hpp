#pragma once
// The run's assembler: builds the run's objects of a level scene from the level file's run
// part (the track, the pointer, the heroes with their slots, the gates, costume pieces,
// diamonds, obstacles, decorations and the sky) and sets their components' fields and
// references. A component of the run gets its settings here, through its fields; it never
// searches the scene for them.
//
// Objects are named after the fields that refer to them ("Pointer", "PosForBodyPart",
// "PosToSnapDiamond", ...). Later assemblers (battle, camera) place their objects on the track
// and refer to the heroes through the RunObjects returned.

#include "game/level/RunSettings.hpp"
#include "game/run/TrackSections.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

namespace content {
class ContentCatalogue;
}

struct RunObjects {
    TrackSections track;
    engine::GameObject* pointer = nullptr;
    std::vector<engine::GameObject*> heroes; // in the file's order: the first is the starting hero
};

RunObjects AssembleRun(engine::GameObject& level, const level::RunSettings& run,
                       const content::ContentCatalogue& content);

} // namespace game
