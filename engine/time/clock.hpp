#pragma once
// Where frame durations come from: a fixed step for headless runs (reproducible), the steady
// clock for the window.

#include <chrono>

namespace engine {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call: since construction).
    virtual double NextFrameSeconds() = 0;
};

class FixedClock final : public FrameClock {
  public:
    explicit FixedClock(double secondsPerFrame = 1.0 / 60.0) : step_(secondsPerFrame) {}
    double NextFrameSeconds() override { return step_; }

  private:
    double step_;
};

class RealClock final : public FrameClock {
  public:
    double NextFrameSeconds() override {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

} // namespace engine
