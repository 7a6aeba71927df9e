#pragma once
// The cameras' part of a level file: where the level's three battle cameras stand. Read by the
// camera assembler (game/camera/CameraAssembler). Every member has the default a level gets
// when its file leaves the key out.

#include "engine/core/math.hpp"

namespace game::level {

struct CameraShot {
    engine::Vec3 position{0.0f};
    engine::Vec3 lookAt{0.0f};
    float fieldOfView = 60.0f;
};

struct CameraSettings {
    CameraShot fight{{4.0f, 4.0f, -6.0f}, {0.0f, 1.5f, 3.0f}, 55.0f};
    CameraShot lastPunch{{-3.0f, 2.0f, -2.0f}, {0.0f, 1.5f, 2.0f}, 45.0f};
    // The finish camera follows the flying enemy at this offset.
    engine::Vec3 finishOffset{0.0f, 6.0f, -12.0f};
    float finishFieldOfView = 60.0f;
};

} // namespace game::level
