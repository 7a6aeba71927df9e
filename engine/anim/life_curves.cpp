/*
 * Evaluates a particle's size factor and colour at a point of its life, from keys cleaned and
 * sorted once in the constructors.
 */
#include "engine/anim/life_curves.hpp"

#include "engine/anim/detail/keys.hpp"

namespace engine {

FloatCurve::FloatCurve(std::vector<CurveKey> keys)
    : keys_(anim_detail::CleanKeys(std::move(keys), "size curve")) {}

float FloatCurve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    const auto [i, f] = anim_detail::Locate(keys_, t);
    // f is above 0 only between two keys, so i + 1 is valid. Keys (0, 1) and (1, 3) read 2 at t =
    // 0.5.
    return f > 0.0f ? keys_[i].value + (keys_[i + 1].value - keys_[i].value) * f : keys_[i].value;
}

ColorGradient::ColorGradient(std::vector<ColorKey> keys)
    : keys_(anim_detail::CleanKeys(std::move(keys), "colour gradient")) {}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    const auto [i, f] = anim_detail::Locate(keys_, t);
    return f > 0.0f ? LerpUnclamped(keys_[i].color, keys_[i + 1].color, f) : keys_[i].color;
}

} // namespace engine
