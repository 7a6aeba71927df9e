#pragma once
// Hands the services this machine's devices: the sound device for the audio service and the
// vibration motor for the haptics service. Only the window path calls it; where a device is
// missing its service goes on without one (each says so once in the log).

namespace engine {
class Services;
}

namespace engine::platform {

void OpenDevices(Services& services);

} // namespace engine::platform
