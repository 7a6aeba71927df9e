#pragma once
// A short shake of what a camera shows: an offset across the view and a little roll, at full
// strength when it starts and shrinking to nothing over its duration. Only the drawn view moves:
// the camera's transform, and so everything that maps the screen to the world, stays where the
// brain put it. The pattern is a fixed sum of waves, so a shake draws nothing from the game's
// random numbers and repeats exactly in a headless run.

#include "engine/core/math.hpp"

namespace engine::camera {

struct ShakeSettings {
    float amplitude = 0.08f;  // largest offset, scene units, across the view
    float rollDegrees = 0.8f; // largest roll about the view axis
    float duration = 0.25f;   // seconds of real time to fade out
    float frequency = 22.0f;  // swings per second
};

class ViewShake {
  public:
    // Starts again from full strength; bad settings (not finite, not positive) shake nothing.
    void Start(const ShakeSettings& settings);
    void Stop() { active_ = false; }
    // Seconds of real time; the shake ends, exactly at rest, once its duration has passed.
    void Advance(float seconds);

    bool active() const { return active_; }
    // Camera-local offset (x right, y up) and roll in degrees now; zero when not active.
    Vec3 offset() const;
    float roll() const;

  private:
    float Strength() const;

    ShakeSettings settings_;
    double elapsed_ = 0.0;
    bool active_ = false;
};

} // namespace engine::camera
