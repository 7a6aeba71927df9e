#pragma once
// The settings of a tween, as one definition with defaults. Every field also has a fluent
// setter on the handle (SetEase, SetLoops, ...), so game code writes whichever reads better.

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine::tween {

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo,    // each loop runs the other way (the curve mirrored in time)
};

enum class TimeSource {
    Game, // scaled frame duration: follows the time scale, stops at time scale 0
    Real, // unscaled frame duration
};

enum class RotateMode {
    Shortest,  // the shortest way between the two orientations
    Beyond360, // the Euler angles themselves are interpolated, so 0 -> 720 turns twice
};

inline constexpr int kEndless = -1;

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    // Number of runs; kEndless (-1) repeats until killed. 0 counts as 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Seconds (of the tween's own time source) before the first loop starts.
    float delay = 0.0f;
    TimeSource time = TimeSource::Game;
    // The end value is added to the start value read when the tween starts.
    bool relative = false;
};

// A shake: the value wanders around where it started and comes back there at the end.
struct ShakeOptions {
    // Largest offset per axis (scene units for positions, degrees for rotations).
    Vec3 strength{1.0f, 1.0f, 1.0f};
    // Direction changes per second.
    int vibrato = 10;
    // How far, in degrees (0..180), each new direction may turn away from the exact reverse
    // of the previous one; 0 shakes back and forth along one line.
    float randomness = 90.0f;
    // Offsets rounded to whole units (pixel-exact interface elements).
    bool snapping = false;
    // Offsets shrink to nothing towards the end; otherwise they keep full strength.
    bool fadeOut = true;
};

} // namespace engine::tween
