#pragma once
// Tracks from keys: a bone's local rotation or position at given normalised times, linearly
// interpolated between keys (rotations the shorter way) and held before the first key and
// after the last. Keys may come in any order. A track of no keys leaves the bone at rest.

#include "engine/anim/animation_clip.hpp"

#include <string>
#include <vector>

namespace engine {

struct RotationKey {
    float time = 0.0f; // normalised, 0..1
    Quat rotation = IdentityQuat();
};

struct PositionKey {
    float time = 0.0f; // normalised, 0..1
    Vec3 position{0.0f};
};

BoneTrack RotationTrack(std::string bone, std::vector<RotationKey> keys);
BoneTrack PositionTrack(std::string bone, std::vector<PositionKey> keys);

} // namespace engine
