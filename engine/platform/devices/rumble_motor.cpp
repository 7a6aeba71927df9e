/*
 * Turns haptic pulses into SDL rumble calls on one device, held either as a haptic device or as a
 * game controller. Open starts the SDL subsystems and looks for a device; each Rumble looks again
 * before it plays. Close releases the device and the destructor then stops the subsystems, so
 * handles never outlive them.
 */
#include "engine/platform/devices/rumble_motor.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

} // namespace

std::unique_ptr<RumbleMotor> RumbleMotor::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        log::Info("haptics: no vibration support ({}); vibrations are not felt", SDL_GetError());
        return nullptr;
    }
    // Made only after the start succeeded, so the destructor's SDL_QuitSubSystem has a start to
    // match.
    std::unique_ptr<RumbleMotor> motor(new RumbleMotor());
    motor->FindDevice();
    if (!motor->HasDevice())
        log::Info("haptics: no vibration motor found; vibrations are not felt");
    return motor;
}

RumbleMotor::~RumbleMotor() {
    Close();
    SDL_QuitSubSystem(kSubsystems);
}

void RumbleMotor::Close() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    // Nulling both makes HasDevice false again, so FindDevice can search after an unplugged
    // controller is closed.
    haptic_ = nullptr;
    controller_ = nullptr;
}

void RumbleMotor::FindDevice() {
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) Close();
    if (HasDevice()) return;
    const int haptics = SDL_NumHaptics();
    const int joysticks = SDL_NumJoysticks();
    // Scanning opens devices, so it is skipped while both counts stand still. The counts start at
    // -1, so a first look that finds 0 and 0 still goes on.
    if (haptics == seenHaptics_ && joysticks == seenJoysticks_) return;
    seenHaptics_ = haptics;
    seenJoysticks_ = joysticks;
    for (int i = 0; i < haptics && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            log::Info("haptics: vibrations on {}",
                      SDL_HapticName(i) ? SDL_HapticName(i) : "a motor");
        } else {
            SDL_HapticClose(h);
        }
    }
    for (int i = 0; i < joysticks && !HasDevice(); ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c) == SDL_TRUE) {
            controller_ = c;
            const char* name = SDL_GameControllerName(c);
            log::Info("haptics: vibrations on {}", name ? name : "a game controller");
        } else {
            SDL_GameControllerClose(c);
        }
    }
}

void RumbleMotor::Rumble(const HapticPulse& pulse) {
    FindDevice();
    const float strength = std::clamp(pulse.strength, 0.0f, 1.0f);
    // Raised to 1 before the cast: -5 would otherwise become a Uint32 of over four billion
    // milliseconds.
    const auto ms = static_cast<Uint32>(std::max(pulse.milliseconds, 1));
    if (haptic_) {
        SDL_HapticRumblePlay(haptic_, strength, ms);
    } else if (controller_) {
        // Maps 0..1 onto the full Uint16 range: 0.5 gives 32767.5, rounded to 32768.
        const auto level = static_cast<Uint16>(std::lround(strength * 65535.0f));
        SDL_GameControllerRumble(controller_, level, level, ms);
    }
}

} // namespace engine::platform
