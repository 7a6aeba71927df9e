#pragma once
// A track section's change of heading where it starts. The level is built with its track
// straight, so whatever the assemblers place by world position (cameras, zones, paths) is where
// it belongs once every turn is done; on the level's first frame the section bends by its
// heading, carrying every section after it, until a turn (LevelRotator) straightens it.

#include "engine/scene/component.hpp"

namespace game {

class TrackBend : public engine::Component {
  public:
    explicit TrackBend(float headingDegrees = 0.0f) : heading(headingDegrees) {}

    void Start() override;

    float heading; // degrees about the vertical; positive bends to the right
};

} // namespace game
