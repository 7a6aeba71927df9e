#pragma once
// Clips written as poses of the whole rig: a pose turns bones (Euler degrees from rest, applied
// z, x, y) and shifts the hips; a clip is poses at times, eased from one to the next. With the
// rig's conventions (HeroRig.hpp) a negative x turn swings a hanging limb forward, a positive one
// bends a knee back or leans the spine forward; a positive z turn raises the right arm out.

#include "engine/anim/animation_clip.hpp"
#include "engine/physics/puppet/muscle.hpp"

#include <array>
#include <string>
#include <vector>

namespace game::content {

struct BodyPose {
    std::array<engine::Vec3, engine::kMuscleCount> turn{};
    engine::Vec3 hips{0.0f}; // from the hips' rest place

    BodyPose& Turn(engine::Muscle bone, engine::Vec3 degrees) {
        turn[engine::Index(bone)] = degrees;
        return *this;
    }
    engine::Vec3 TurnOf(engine::Muscle bone) const { return turn[engine::Index(bone)]; }
};

// Left and right swapped, as in a mirror across the body's middle.
BodyPose Mirrored(const BodyPose& pose);

struct PoseKey {
    float time = 0.0f; // seconds from the clip's start
    BodyPose pose;
};

// A clip through the keys (sorted by time; the first is held before it, the last after it),
// easing in and out of each key. A looping clip should end on the pose it starts with.
engine::ClipPtr PoseClip(std::string name, float duration, bool loop, std::vector<PoseKey> keys,
                         std::vector<engine::ClipEvent> events = {});

// The pose a clip shows at a normalised time (what the animator writes), for tests and the
// gallery.
BodyPose SamplePose(const engine::AnimationClip& clip, float normalizedTime);

} // namespace game::content
