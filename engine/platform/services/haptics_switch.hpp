#pragma once
// The haptics service's switch, remembered for the run (the game keeps the player's choice in
// its own saved settings). Vibrations reach the motor the window path hands in, if any.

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
