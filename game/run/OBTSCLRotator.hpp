#pragma once
// Spins its object about its own axes at currentRot degrees per second, for as long as it
// exists.

#include "engine/core/math.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace game {

class OBTSCLRotator : public engine::Component {
  public:
    explicit OBTSCLRotator(engine::Vec3 rotateSpeed = engine::Vec3{0.0f})
        : RotateSpeed(rotateSpeed), currentRot(rotateSpeed) {}

    void Start() override;
    // Spins the other way.
    void InverseRotation() { currentRot = -RotateSpeed; }

    engine::Vec3 RotateSpeed; // degrees per second about the own x, y, z
    engine::Vec3 currentRot;  // the rate in use

  private:
    engine::Routine Step();
};

} // namespace game
