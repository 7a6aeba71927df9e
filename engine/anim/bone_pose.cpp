/*
 * Mixes position and scale linearly and rotation by slerp, all with one weight.
 */
#include "engine/anim/bone_pose.hpp"

namespace engine {

BonePose Blend(const BonePose& a, const BonePose& b, float w) {
    return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w),
            glm::mix(a.scale, b.scale, w)};
}

} // namespace engine
