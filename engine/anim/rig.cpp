/*
 * Turns bone names into rig indices, and carries poses from clips to the scene's transforms. Bind
 * resolves a clip's tracks to indices, Sample uses that binding to fill a pose, and Apply writes
 * the pose to the objects. The bone and rest lists grow together and never shrink, so an index
 * fits both and older bindings stay valid when later clips add bones.
 */
#include "engine/anim/rig.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

#include <algorithm>

namespace engine {

namespace {

// Depth first: a match deep under the first child wins over a direct child that comes later.
GameObject* FindDescendant(const GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        GameObject& c = parent.child(i);
        if (c.IsDestroyed()) continue;
        if (c.name() == name) return &c;
        if (GameObject* deeper = FindDescendant(c, name)) return deeper;
    }
    return nullptr;
}

} // namespace

int Rig::Resolve(std::string_view bone, std::string_view clipName) {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == bone) return static_cast<int>(i);
    GameObject* root = root_.Get();
    if (!root) return -1;
    GameObject* found =
        bone.find('/') != std::string_view::npos ? root->Find(bone) : FindDescendant(*root, bone);
    if (!found) {
        // The list of missing names only silences repeated warnings; the search itself runs again
        // on each call, so a bone added later can still be found.
        if (std::find(missing_.begin(), missing_.end(), bone) == missing_.end()) {
            missing_.emplace_back(bone);
            log::Warning("\"{}\" has no bone \"{}\" (clip \"{}\"); that track is ignored",
                         root->name(), bone, clipName);
        }
        return -1;
    }
    const Transform& t = found->transform();
    bones_.push_back({std::string(bone), Ref<GameObject>(found)});
    rest_.push_back({t.localPosition(), t.localRotation(), t.localScale()});
    return static_cast<int>(bones_.size() - 1);
}

std::vector<int> Rig::Bind(const AnimationClip& clip) {
    std::vector<int> binding;
    binding.reserve(clip.tracks().size());
    for (const BoneTrack& track : clip.tracks())
        binding.push_back(Resolve(track.bone, clip.name()));
    return binding;
}

void Rig::Sample(const AnimationClip& clip, std::span<const int> binding, float t,
                 Pose& out) const {
    // Also sizes the pose to the rig, which keeps every binding index in range.
    out = rest_;
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < binding.size() && i < tracks.size(); ++i)
        if (binding[i] >= 0) tracks[i].pose(t, out[static_cast<std::size_t>(binding[i])]);
}

void Rig::Apply(const Pose& pose) const {
    // A pose sampled before the rig grew is shorter; the newer bones are then left alone.
    const std::size_t n = std::min(pose.size(), bones_.size());
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* o = bones_[i].object.Get();
        if (!o) continue;
        Transform& t = o->transform();
        t.SetLocalPosition(pose[i].position);
        t.SetLocalRotation(pose[i].rotation);
        t.SetLocalScale(pose[i].scale);
    }
}

} // namespace engine
