#pragma once
// Each hero's costume, slot by slot, as parts in the frame of the slot's anchor (the middle of
// the complete piece, on its bone). The body, the piece on the track and the gate head all
// build from these, so a piece that flies into its slot looks like what arrived.

#include "engine/physics/puppet/muscle.hpp"
#include "game/content/LookParts.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"

namespace game::content {

struct SlotDesign {
    Parts look;   // the piece itself: base shapes first, details after (stages show a share)
    Parts second; // a second look at the same stages (a cape behind the chest); may be empty
    Parts cap;    // shown while the slot holds a part (a collar, a crest's jewel); may be empty
};

SlotDesign DesignOf(CharacterType hero, BodyParts slot);

// The parts a stage shows: the first share of them, at least one while share is above 0.
Parts PartsAtStage(const Parts& parts, float share);

struct SlotSpot {
    engine::Muscle bone;
    engine::Vec3 at; // on the bone
};

SlotSpot SpotOf(BodyParts slot);

} // namespace game::content
