#pragma once
// Vibration through SDL: the first haptic device that can rumble (a phone's vibrator, a
// joystick's motor), else the first game controller that can. Devices plugged in later are
// found at the next vibration; where there is none, a vibration does nothing.

#include "engine/platform/services/haptics.hpp"

#include <SDL.h>

namespace engine::platform {

class RumbleMotor final : public HapticMotor {
  public:
    // Null, with a log line, when SDL's haptic and game-controller support cannot start.
    static std::unique_ptr<RumbleMotor> Open();
    ~RumbleMotor() override;

    void Rumble(const HapticPulse& pulse) override;

    // Whether a device that can rumble has been found.
    bool HasDevice() const { return haptic_ != nullptr || controller_ != nullptr; }

  private:
    RumbleMotor() = default;
    // Looks again when the number of devices has changed since the last look.
    void FindDevice();
    void Close();

    SDL_Haptic* haptic_ = nullptr;
    SDL_GameController* controller_ = nullptr;
    int seenJoysticks_ = -1;
    int seenHaptics_ = -1;
};

} // namespace engine::platform
