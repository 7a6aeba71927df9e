#include "game/meta/StoreLayout.hpp"

namespace game {

engine::Vec3 StoreLayout::SkinPoint(float frontAngle) {
    // The front of the unturned turntable faces the camera; a point turned back by the angle
    // comes to the front when the turntable turns by it.
    return engine::EulerDegrees({0.0f, -frontAngle, 0.0f}) * engine::Vec3(0.0f, 0.0f, -skinRadius);
}

} // namespace game
