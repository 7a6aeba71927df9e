#pragma once
// Number helpers.

namespace game::MathTools {

// Maps value from [oldMin, oldMax] onto [newMin, newMax], without clamping.
constexpr float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return (value - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

} // namespace game::MathTools
