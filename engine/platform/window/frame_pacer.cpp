/*
 * Keeps one due time and moves it on by an interval for each frame, returning how long the caller
 * should sleep.
 */
#include "engine/platform/window/frame_pacer.hpp"

#include <thread>

namespace engine::platform {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond != target_) Retarget(framesPerSecond);
}

void FramePacer::Retarget(int framesPerSecond) {
    target_ = framesPerSecond;
    // A zero interval stands for no limit, and NextWait tests it first.
    interval_ = framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : Clock::duration::zero();
    started_ = false;
}

FramePacer::Clock::duration FramePacer::NextWait(Clock::time_point now) {
    if (interval_ == Clock::duration::zero()) return Clock::duration::zero();
    if (!started_ || now - due_ >= interval_) {
        // First frame, or more than a frame late: the schedule restarts here.
        started_ = true;
        due_ = now + interval_;
        return Clock::duration::zero();
    }
    // Less than a frame late keeps the schedule: with interval 16 and due 100, a call at 105
    // returns zero and the next frame is due at 116.
    if (now >= due_) {
        due_ += interval_;
        return Clock::duration::zero();
    }
    const Clock::duration wait = due_ - now;
    // Counted from the due time, not from now, so small sleep errors do not add up.
    due_ += interval_;
    return wait;
}

void FramePacer::Wait() {
    const Clock::duration wait = NextWait(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

} // namespace engine::platform
