#pragma once
// Values over a particle's life (0 at birth, 1 at death): a float curve for its size and a
// colour gradient, each piecewise linear through keys and held before the first key and after
// the last. Keys may come in any order. With no keys a curve reads 1 and a gradient white, so
// an unset one changes nothing.

#include "engine/core/color.hpp"

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 1.0f;
};

class FloatCurve {
  public:
    FloatCurve() = default;
    FloatCurve(std::vector<CurveKey> keys);
    static FloatCurve Linear(float from, float to) {
        return FloatCurve({{0.0f, from}, {1.0f, to}});
    }

    float Evaluate(float t) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

  private:
    std::vector<CurveKey> keys_;
};

struct ColorKey {
    float time = 0.0f;
    Color color = Color::White();
};

class ColorGradient {
  public:
    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> keys);
    static ColorGradient Linear(Color from, Color to) {
        return ColorGradient({{0.0f, from}, {1.0f, to}});
    }

    Color Evaluate(float t) const;
    const std::vector<ColorKey>& keys() const { return keys_; }

  private:
    std::vector<ColorKey> keys_;
};

} // namespace engine
