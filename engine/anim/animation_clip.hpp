#pragma once
// An animation clip: a duration, a loop flag, tracks that pose named bones as a function of
// normalised time (0 at the start, 1 at the end), and events at set times that call a named
// operation on the animated object's components (GameObject::SendMessage).
//
// A clip is immutable once made and shared between the animators that play it
// (std::shared_ptr<const AnimationClip>). The constructor repairs bad definitions and says so
// in the log: a non-positive duration, events outside the clip, tracks without a bone or a
// pose function.

#include "engine/anim/bone_pose.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Writes one bone's pose at a normalised time. `pose` arrives holding the bone's rest pose
// (its placement when the animator bound it), so a track may change only what it animates.
using BonePoseFunction = std::function<void(float normalizedTime, BonePose& pose)>;

struct BoneTrack {
    // A descendant of the animated object: a name (the first match, depth first) or a path of
    // names separated by '/'.
    std::string bone{};
    BonePoseFunction pose{};
};

struct ClipEvent {
    float time = 0.0f; // seconds from the clip's start, 0..duration
    std::string function{};
};

struct ClipDefinition {
    std::string name = "clip";
    float duration = 1.0f; // seconds
    bool loop = false;
    std::vector<BoneTrack> tracks{};
    std::vector<ClipEvent> events{};
};

class AnimationClip {
  public:
    explicit AnimationClip(ClipDefinition definition);

    const std::string& name() const { return def_.name; }
    float duration() const { return def_.duration; }
    bool loop() const { return def_.loop; }
    const std::vector<BoneTrack>& tracks() const { return def_.tracks; }
    // Sorted by time; events at the same time keep the order they were given in.
    const std::vector<ClipEvent>& events() const { return def_.events; }

  private:
    ClipDefinition def_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr MakeClip(ClipDefinition definition) {
    return std::make_shared<const AnimationClip>(std::move(definition));
}

} // namespace engine
