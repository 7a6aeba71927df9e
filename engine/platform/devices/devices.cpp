/*
 * Opens the mixer output and the rumble motor and gives each to its service, passing on null where
 * opening failed.
 */
#include "engine/platform/devices/devices.hpp"

#include "engine/platform/devices/mixer_output.hpp"
#include "engine/platform/devices/rumble_motor.hpp"
#include "engine/platform/services/services.hpp"

namespace engine::platform {

void OpenDevices(Services& services) {
    services.audio().SetOutput(MixerOutput::Open(audio::AudioService::kChannels));
    services.haptics().SetMotor(RumbleMotor::Open());
}

} // namespace engine::platform
