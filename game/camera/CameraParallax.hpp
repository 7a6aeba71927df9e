#pragma once
// Tilts a camera slightly as the phone turns: the gyroscope's rotation rate about the device's
// x axis pitches this object, about its y axis yaws m_CameraParent, each the opposite way to
// the turn and within its limits. The view does not drift back to the centre by itself.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class CameraParallax : public engine::Cloneable<CameraParallax> {
  public:
    // The angle changes of one frame, degrees.
    struct InputData {
        float vertical = 0.0f;
        float horizontal = 0.0f;
    };

    void Start() override;
    void Update() override;

    // Turned about its vertical axis; the yaw step is skipped while it is unset.
    engine::Ref<engine::GameObject> m_CameraParent;
    // Gain from rotation rate to angle change.
    float smoothSpeed = 5.0f;
    // (min, max) in degrees of this object's pitch and of the parent's yaw.
    engine::Vec2 m_XAngleMinMax{-3.0f, 3.0f};
    engine::Vec2 m_YAngleMinMax{-3.0f, 3.0f};

  private:
    InputData GetInputData() const;
    // Angles read back from a rotation lie in 0 .. 360; limits are written around 0.
    static engine::Vec3 FixEulerAngles(engine::Vec3 angles);
    static float FixAngle(float angle);
};

} // namespace game
