#pragma once
// The run's speed-up while the hero's costume is complete: the pointer, the hero and the pieces
// multiply their speed once when every body part is filled and divide it back once when one is
// not, whatever repeats of either event come between.

namespace game::AllFilledSpeed {

inline void Apply(float& speed, bool& isMultiplayed, float factor) {
    if (isMultiplayed) return;
    speed *= factor;
    isMultiplayed = true;
}

inline void TakeBack(float& speed, bool& isMultiplayed, float factor) {
    if (!isMultiplayed) return;
    speed /= factor;
    isMultiplayed = false;
}

} // namespace game::AllFilledSpeed
