/*
 * Rounds the remaining time up for the label: 2.1 seconds gives 3, and 0 gives 1.
 */
#include "engine/platform/services/ad_overlay.hpp"

#include <cmath>

namespace engine {

int AdOverlay::CountdownSeconds() const {
    return std::max(1, static_cast<int>(std::ceil(SecondsLeft())));
}

} // namespace engine
