#pragma once
// Number helpers.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::MathTools {

// Maps value from [oldMin, oldMax] onto [newMin, newMax], without clamping.
constexpr float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return (value - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

// balance + amount, held at the limits of an int instead of overflowing: the one way every
// credit is added (coins, the level number, the analytics level counter).
constexpr int AddCredit(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace game::MathTools
