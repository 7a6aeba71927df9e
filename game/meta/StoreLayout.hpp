#pragma once
// Where the store stands: the turntable and the three points where a hero's skin models stand,
// at a place of its own away from the levels. The store scene (MetaAssembler) and the store
// camera (the camera director's, in the main scene) both read it, so they cannot drift apart.

#include "engine/core/math.hpp"

namespace game {

struct StoreLayout {
    // The turntable's centre on the floor.
    static constexpr engine::Vec3 origin{0.0f, 0.0f, -200.0f};
    // Skin models stand on a circle of this radius around the centre.
    static constexpr float skinRadius = 1.6f;
    // Turntable angles that bring each skin to the front (towards the camera, -z).
    static constexpr float freeSkinAngle = 0.0f;
    static constexpr float diamondSkinAngle = 120.0f;
    static constexpr float adSkinAngle = -120.0f;
    // The store camera, relative to the centre, and the point it looks at.
    static constexpr engine::Vec3 cameraOffset{0.0f, 4.0f, -13.0f};
    static constexpr engine::Vec3 lookAtOffset{0.0f, 0.6f, 0.0f};
    static constexpr float fieldOfView = 34.0f;

    // Where a skin stands on the unturned turntable (turntable space) so that turning the
    // turntable to `frontAngle` brings it to the front.
    static engine::Vec3 SkinPoint(float frontAngle);
};

} // namespace game
