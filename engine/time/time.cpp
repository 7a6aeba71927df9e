/*
 * Turns raw frame durations into clamped, scaled time and pays it out as whole fixed steps;
 * BeginFrame adds to accumulator_ before TakeFixedSteps draws from it.
 */
#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double rawSeconds) {
    const double unscaled = std::clamp(rawSeconds, 0.0, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(unscaled * timeScale_);
    unscaledTime_ += unscaled;
    time_ += static_cast<double>(deltaTime_);
    accumulator_ += static_cast<double>(deltaTime_);
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    // A tiny epsilon keeps 0.02 + 0.02 + ... from missing a step to rounding.
    const double step = static_cast<double>(fixedDeltaTime_);
    int steps = 0;
    // With 0.05 held and a step of 0.02 this gives 2 and leaves about 0.01 for later frames.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        ++steps;
    }
    // The epsilon can let the last subtraction end just below zero.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    return steps;
}

} // namespace engine
