#pragma once
// Keeps a window's frames to the target frame rate: each frame is due one interval after the
// previous one; a late frame starts a new schedule instead of rushing to catch up.

#include <chrono>

namespace engine::platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int targetFrameRate = 60) { Retarget(targetFrameRate); }

    // 0 or less: no limit (vsync, where there is one, still paces). A new rate starts a new
    // schedule; the rate it already has changes nothing, so a loop may set it every frame.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return target_; }

    // How long to wait from `now` until the next frame is due; moves the schedule on a frame.
    Clock::duration NextWait(Clock::time_point now);
    // Sleeps for NextWait(Clock::now()).
    void Wait();

  private:
    void Retarget(int framesPerSecond);

    int target_ = 60;
    Clock::duration interval_{};
    Clock::time_point due_{};
    bool started_ = false;
};

} // namespace engine::platform
