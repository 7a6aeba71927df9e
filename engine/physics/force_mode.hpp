#pragma once
// How a force or torque given to a rigid body is applied.

#include <cstdint>

namespace engine {

enum class ForceMode {
    Force,          // newtons, spread over the next step (mass matters)
    Acceleration,   // units/s², spread over the next step (mass ignored)
    Impulse,        // newton-seconds, at once (mass matters)
    VelocityChange, // units/s, at once (mass ignored)
};

// Axes a body may not move along or turn about, in world axes.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) |
                                             static_cast<std::uint8_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) != 0;
}

} // namespace engine
