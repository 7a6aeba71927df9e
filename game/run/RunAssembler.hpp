#pragma once
// The run's assembler: builds the run's objects of a level scene from the level file's run
// part (the track with its ground and edge colliders and its turns, the pointer, the heroes
// with their body models, the gates and their controller, costume pieces, diamonds, coins,
// obstacles, decorations and the sky) and sets
// their components' fields and references. A component of the run gets its settings here,
// through its fields; it never searches the scene for them.
//
// Objects are named after the fields that refer to them ("Pointer", "PosForBodyPart",
// "PosToSnapDiamond", ...). The volumes of pieces, diamonds, gates and obstacles are triggers on
// the trigger layer (CollisionLayers). Later assemblers (battle, camera) place their objects on
// the track and refer to the pointer and the heroes through the RunObjects returned.

#include "game/level/RunSettings.hpp"
#include "game/run/HeroAssembler.hpp"
#include "game/run/TrackSections.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

namespace content {
class ContentCatalogue;
}
class GatesController;
class Obstecl;
class PointerController;
class Snapable;

struct RunObjects {
    TrackSections track;
    engine::GameObject* pointer = nullptr;
    PointerController* pointerController = nullptr;
    std::vector<RunHero> heroes; // in the file's order: the first is the starting hero
    std::vector<Snapable*> pieces;
    std::vector<Obstecl*> obstacles;
    GatesController* gates = nullptr;
};

RunObjects AssembleRun(engine::GameObject& level, const level::RunSettings& run,
                       const content::ContentCatalogue& content);

} // namespace game
