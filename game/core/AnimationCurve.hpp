#pragma once
// A curve of keys joined by cubic Hermite segments: maps a time to a value. Outside the keys it
// holds the first or last key's value. Interpolating routines use it to shape their progress.

#include <vector>

namespace game {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // From (t0, v0) to (t1, v1) in a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends: an S shape.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<CurveKey> keys_;
};

} // namespace game
