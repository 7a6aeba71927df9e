#pragma once
// Where something stands in a level: `{"position": [x, y, z], "rotation": [x, y, z]}`.

#include "engine/core/math.hpp"

namespace game::level {

struct Placement {
    engine::Vec3 position{0.0f};
    engine::Vec3 rotation{0.0f}; // Euler degrees
};

} // namespace game::level
