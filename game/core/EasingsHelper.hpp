#pragma once
// Three easing formulas for x in 0..1.

namespace game::EasingsHelper {

enum class EaseType { easeNone = 0, easeInOutSine = 1, easeOutBounce = 2, easeOutElastic = 3 };

float easeInOutSine(float x);
float easeOutBounce(float x);
// No special case at 0 or 1: the formula's own values there.
float easeOutElastic(float x);
// easeNone returns x.
float EaseValue(float x, EaseType ease);

} // namespace game::EasingsHelper
