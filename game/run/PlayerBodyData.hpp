#pragma once
// One body-part slot of a hero, as a plain record copied by value: which slot, where a collected
// piece is placed, which physical body piece is pushed when a piece arrives or is lost, and the
// controller that shows the slot's stages and keeps its fill state. A record without a
// controller stands for "no slot".

#include "engine/core/ref.hpp"
#include "engine/physics/puppet/muscle.hpp"
#include "game/core/BodyParts.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlayerPartVisualController;

struct PlayerBodyData {
    BodyParts BodyPart = BodyParts::Head;
    engine::Ref<engine::GameObject> PosForBodyPart; // the anchor on the body
    engine::Ref<engine::GameObject> PosForImpulse;  // carries the rigid body to push
    engine::Ref<PlayerPartVisualController> PartVisualController;
    // The hero's puppet body standing for this slot, for PosForImpulse when the level leaves it
    // to the puppet (whose bodies exist only once the hero wakes).
    engine::Muscle Muscle = engine::Muscle::Spine;
};

} // namespace game
