/*
 * Sums wall and CPU time over a window of frames, then turns batching off or lets it return after
 * a wait.
 */
#include "engine/render/gl/batch_tuner.hpp"

namespace engine::render::gl {

void BatchTuner::EndFrame(double wallSeconds, double cpuSeconds) {
    if (batchTriangles_ == 0) return;
    if (!batching_) {
        if (--untilRetry_ <= 0) batching_ = true;
        return;
    }
    if (wallSeconds <= 0.0) return;
    wall_ += wallSeconds;
    cpu_ += cpuSeconds;
    if (++frames_ < kWindow) return;
    // With 0.2 s of wall time in the window, less than 0.14 s of CPU time stops batching.
    if (cpu_ < kMinShare * wall_) {
        batching_ = false;
        untilRetry_ = kRetryAfter;
    }
    frames_ = 0;
    wall_ = cpu_ = 0.0;
}

} // namespace engine::render::gl
