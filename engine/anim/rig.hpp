#pragma once
// The bones an animator drives: named transforms under its object, each with the rest pose it
// had when it was first resolved. Only bones some clip animates are in the rig, so everything
// else under the object (effects, anchors, colliders) is left alone.
//
// A pose is one BonePose per rig bone, in rig order. Sampling a clip starts from the rest pose,
// so bones a clip does not animate return to rest while it plays.

#include "engine/anim/animation_clip.hpp"
#include "engine/core/ref.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

using Pose = std::vector<BonePose>;

class Rig {
  public:
    Rig() = default;
    explicit Rig(GameObject& root) : root_(&root) {}

    // The rig index of a bone, resolving it on first use; -1 (logged once a name) when the
    // object has no such descendant.
    int Resolve(std::string_view bone, std::string_view clipName);
    // Rig indices of a clip's tracks, in track order (-1 for a missing bone).
    std::vector<int> Bind(const AnimationClip& clip);

    std::size_t size() const { return bones_.size(); }
    const Pose& restPose() const { return rest_; }
    GameObject* bone(std::size_t index) const { return bones_.at(index).object.Get(); }
    const std::string& boneName(std::size_t index) const { return bones_.at(index).name; }

    // out = rest pose, then the clip's tracks at normalised time t.
    void Sample(const AnimationClip& clip, std::span<const int> binding, float t, Pose& out) const;
    // Writes a pose to the bones' local placements; bones destroyed since are skipped.
    void Apply(const Pose& pose) const;

  private:
    struct Bone {
        std::string name;
        Ref<GameObject> object;
    };

    Ref<GameObject> root_;
    std::vector<Bone> bones_;
    Pose rest_;
    std::vector<std::string> missing_;
};

} // namespace engine
