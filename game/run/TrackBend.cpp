/*
 * Adds the heading to the section's local yaw, leaving its other angles alone.
 */
#include "game/run/TrackBend.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void TrackBend::Start() {
    engine::Vec3 euler = transform().localEulerAngles();
    euler.y += heading;
    transform().SetLocalEulerAngles(euler);
}

} // namespace game
