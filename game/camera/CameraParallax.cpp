/*
 * Each frame turns the gyroscope's rate into small angle steps and adds them to the current local
 * angles within limits. The tilt is stored nowhere else, so anything that rotates these objects
 * also shifts it.
 */
#include "game/camera/CameraParallax.hpp"

#include "engine/platform/services/services.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"

#include <algorithm>

namespace game {

namespace {
// Limits are (min, max); a pair written the other way round still means the same range.
float ClampTo(float value, engine::Vec2 limits) {
    // std::clamp requires its low bound not to exceed the high one, so a pair such as (3, -3) is
    // put in order first.
    return std::clamp(value, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}
} // namespace

void CameraParallax::Start() {
    runtime().Module<engine::Services>().gyroscope().SetEnabled(true);
}

CameraParallax::InputData CameraParallax::GetInputData() const {
    const engine::Vec3 rate =
        runtime().Module<engine::Services>().gyroscope().RotationRateUnbiased();
    const float dt = time().DeltaTime();
    // Scaled by frame time to be independent of frame rate: a rate of 0.2 with gain 5 over 0.02
    // seconds gives a step of -0.02.
    return {-(rate.x * smoothSpeed * dt), -(rate.y * smoothSpeed * dt)};
}

float CameraParallax::FixAngle(float angle) {
    // For example, 358 becomes -2. Left as 358, it would be clamped to the upper limit of 3 and
    // the view would jump.
    return angle > 180.0f ? angle - 360.0f : angle;
}

engine::Vec3 CameraParallax::FixEulerAngles(engine::Vec3 angles) {
    return {FixAngle(angles.x), FixAngle(angles.y), FixAngle(angles.z)};
}

void CameraParallax::Update() {
    const InputData input = GetInputData();
    if (engine::GameObject* parent = m_CameraParent.Get()) {
        engine::Transform& t = parent->transform();
        const engine::Vec3 a = FixEulerAngles(t.localEulerAngles());
        t.SetLocalEulerAngles({a.x, ClampTo(a.y + input.horizontal, m_YAngleMinMax), a.z});
    }
    engine::Transform& own = transform();
    const engine::Vec3 a = FixEulerAngles(own.localEulerAngles());
    own.SetLocalEulerAngles({ClampTo(a.x + input.vertical, m_XAngleMinMax), a.y, a.z});
}

} // namespace game
