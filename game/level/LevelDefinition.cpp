/*
 * Adds up the section lengths; no sections give 0.
 */
#include "game/level/LevelDefinition.hpp"

namespace game::level {

float LevelDefinition::TrackLength() const {
    float total = 0.0f;
    for (const auto& s : track.sections) total += s.length;
    return total;
}

} // namespace game::level
