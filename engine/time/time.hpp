#pragma once
// Frame time as components read it. Written only by the frame loop.

#include <cstdint>

namespace engine {

class Time {
  public:
    // Scaled frame duration; inside a physics step it reads the fixed step.
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game time (scaled) and real time since the first frame, in seconds.
    double GameTime() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    // 1 during the first frame.
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // -1 means as fast as the platform allows.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
    // A long frame (a stall, a breakpoint) counts as at most this much time.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float d) { maximumDeltaTime_ = d > 0.0f ? d : maximumDeltaTime_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Frame loop only.
    void BeginFrame(double rawSeconds);
    // Number of fixed steps due this frame; consumes them from the accumulator.
    int TakeFixedSteps();
    void SetInFixedStep(bool in) { inFixedStep_ = in; }

  private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double accumulator_ = 0.0;
    bool inFixedStep_ = false;
};

} // namespace engine
