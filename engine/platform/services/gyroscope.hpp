#pragma once
// The device gyroscope: its rotation rate, with the sensor's bias removed, in radians per
// second about the device's axes. A switched-off gyroscope reads zero.

#include "engine/core/math.hpp"

namespace engine {

class Gyroscope {
  public:
    Gyroscope() = default;
    Gyroscope(const Gyroscope&) = delete;
    Gyroscope& operator=(const Gyroscope&) = delete;
    virtual ~Gyroscope() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual Vec3 RotationRateUnbiased() const = 0;
};

} // namespace engine
