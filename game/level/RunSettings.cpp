/*
 * Answers two questions from a run's lists: how long its sections are together, and whether a hero
 * type is present.
 */
#include "game/level/RunSettings.hpp"

#include <algorithm>

namespace game::level {

float RunSettings::TrackLength() const {
    float total = 0.0f;
    for (const auto& s : track.sections)
        total += s.length;
    return total;
}

bool RunSettings::HasHero(CharacterType type) const {
    return std::any_of(heroes.begin(), heroes.end(), [&](const Hero& h) { return h.type == type; });
}

} // namespace game::level
