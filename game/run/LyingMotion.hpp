#pragma once
// The motions shared by what lies on the track waiting for the hero (costume pieces, diamonds,
// the gates' heads): a spin about the vertical, a bob up and down, and one step of the flight to
// a moving anchor.

#include "engine/core/math.hpp"
#include "engine/routines/routine.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class Random;
class Time;
class Transform;
} // namespace engine

namespace game::LyingMotion {

// Each frame adds `degreesPerSecond` x frame duration to the Euler y angle, then waits for the
// end of the frame; forever.
engine::Routine Spin(engine::Transform& target, const engine::Time& time, float degreesPerSecond);
// Height to the current height + `height` over a duration drawn between `shortest` and
// `longest` seconds, linear, endless yoyo loops.
engine::tween::Tween Bob(engine::Transform& target, engine::Random& random, float height,
                         float shortest, float longest);
// Moves and turns `target` towards `anchor` by `share` (clamped to 0..1) of what remains.
void StepTowards(engine::Transform& target, const engine::Transform& anchor, float share);

} // namespace game::LyingMotion
