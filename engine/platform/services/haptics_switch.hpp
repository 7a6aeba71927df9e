#pragma once
// Haptics on a device without a vibration motor: only the global switch, remembered for the
// run (the game keeps the player's choice in its own saved settings).

#include "engine/platform/services/haptics.hpp"

namespace engine {

class HapticsSwitch final : public Haptics {
  public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

  private:
    bool enabled_ = true;
};

} // namespace engine
