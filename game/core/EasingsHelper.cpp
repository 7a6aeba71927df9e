/*
 * Maps a progress x to an eased value with closed formulas; EaseValue picks one by EaseType, and x
 * is not clamped.
 */
#include "game/core/EasingsHelper.hpp"

#include <cmath>
#include <numbers>

namespace game::EasingsHelper {

float easeInOutSine(float x) {
    return -(std::cos(std::numbers::pi_v<float> * x) - 1.0f) / 2.0f;
}

float easeOutBounce(float x) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return n * x * x;
    if (x < 2.0f / d) {
        // Shifting x to the middle of its span makes the parabola bottom out at the added
        // constant: x = 1.5 / 2.75 gives 0.75.
        x -= 1.5f / d;
        return n * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return n * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return n * x * x + 0.984375f;
}

// Ends slightly off target: x = 1 gives 1 + 0.5 / 1024, about 1.0005.
float easeOutElastic(float x) {
    constexpr float c4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
    return std::pow(2.0f, -10.0f * x) * std::sin((10.0f * x - 0.75f) * c4) + 1.0f;
}

float EaseValue(float x, EaseType ease) {
    switch (ease) {
    case EaseType::easeInOutSine:
        return easeInOutSine(x);
    case EaseType::easeOutBounce:
        return easeOutBounce(x);
    case EaseType::easeOutElastic:
        return easeOutElastic(x);
    case EaseType::easeNone:
        break;
    }
    return x;
}

} // namespace game::EasingsHelper
