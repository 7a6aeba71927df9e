// Vibration through SDL where the machine has no motor (as test machines have none): the motor
// opens, says once that it found nothing, and a vibration does nothing.

#include "engine/core/log.hpp"
#include "engine/platform/devices/rumble_motor.hpp"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(RumbleMotor, WithoutADeviceAVibrationDoesNothing) {
    log::Capture logs;
    auto motor = RumbleMotor::Open();
    if (!motor) GTEST_SKIP() << "SDL's haptics cannot start here";
    if (motor->HasDevice()) GTEST_SKIP() << "this machine has a vibration motor";
    EXPECT_TRUE(logs.Contains("haptics: no vibration motor found"));
    motor->Rumble({1.0f, 10});
    motor->Rumble({0.0f, 0});
    EXPECT_FALSE(motor->HasDevice());
}

} // namespace
} // namespace engine::platform
