/*
 * Turns keys into samplers: each track cleans and sorts its keys once, then its lambda owns them
 * and writes a single field of the pose, so a rotation and a position track can serve the same
 * bone.
 */
#include "engine/anim/keyframes.hpp"

#include "engine/anim/detail/keys.hpp"

namespace engine {

using anim_detail::CleanKeys;
using anim_detail::Locate;

BoneTrack RotationTrack(std::string bone, std::vector<RotationKey> keys) {
    // The label is built before `bone` is moved into the track.
    auto clean = CleanKeys(std::move(keys), "rotation track of \"" + bone + "\"");
    return {std::move(bone), [keys = std::move(clean)](float t, BonePose& pose) {
                if (keys.empty()) return;
                const auto [i, f] = Locate(keys, t);
                // A fraction above 0 guarantees that key i + 1 exists.
                pose.rotation = f > 0.0f ? glm::slerp(keys[i].rotation, keys[i + 1].rotation, f)
                                         : keys[i].rotation;
            }};
}

BoneTrack PositionTrack(std::string bone, std::vector<PositionKey> keys) {
    auto clean = CleanKeys(std::move(keys), "position track of \"" + bone + "\"");
    return {std::move(bone), [keys = std::move(clean)](float t, BonePose& pose) {
                if (keys.empty()) return;
                const auto [i, f] = Locate(keys, t);
                // Keys at 0.2 and 0.6 read at 0.3 give f = 0.25.
                pose.position = f > 0.0f ? glm::mix(keys[i].position, keys[i + 1].position, f)
                                         : keys[i].position;
            }};
}

} // namespace engine
