#pragma once
// The gyroscope of a device lying still (a desktop has none): it reads the rate it was given,
// zero unless a test or tool sets one, and zero while switched off.

#include "engine/platform/services/gyroscope.hpp"

namespace engine {

class StillGyroscope final : public Gyroscope {
  public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    Vec3 RotationRateUnbiased() const override { return enabled_ ? rate_ : Vec3{0.0f, 0.0f, 0.0f}; }

    void SetRate(Vec3 rate) { rate_ = rate; }

  private:
    bool enabled_ = false;
    Vec3 rate_{0.0f, 0.0f, 0.0f};
};

} // namespace engine
