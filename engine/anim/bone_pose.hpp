#pragma once
// The local placement of one bone, as clips write it and cross-fades blend it.

#include "engine/core/math.hpp"

namespace engine {

struct BonePose {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    Vec3 scale{1.0f};
};

// w = 0 gives a, w = 1 gives b; rotations take the shorter way.
BonePose Blend(const BonePose& a, const BonePose& b, float w);

} // namespace engine
