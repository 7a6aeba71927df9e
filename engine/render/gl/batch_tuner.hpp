#pragma once
// Whether a software rasteriser gets the meshes in batches or in one piece. Batches let its
// threads shade one while the drawing thread sets up the next, which pays while cores are idle.
// On a busy machine those threads take the drawing thread's core away from it, and one hand-over
// a frame is quicker; the sign is the drawing thread's share of a core while it draws. So: batch
// while it keeps most of a core, draw in one piece once it does not, and try batches again now
// and then, as the load may have lifted. Only timing changes: both ways draw the same picture.

#include <cstddef>

namespace engine::render::gl {

class BatchTuner {
  public:
    // Below this share of a core while batching, the drawing thread loses more to the
    // rasteriser's threads than batches win back (measured on llvmpipe with a thread a core).
    static constexpr double kMinShare = 0.7;
    // Frames a share is measured over, and frames in one piece before batches are tried again.
    static constexpr int kWindow = 10;
    static constexpr int kRetryAfter = 100;

    // Batches of `batchTriangles`; 0 never batches (nothing to tune).
    explicit BatchTuner(std::size_t batchTriangles) : batchTriangles_(batchTriangles) {}

    // The batch size for the next frame; 0 for one piece.
    std::size_t BatchSize() const { return batching_ ? batchTriangles_ : 0; }
    // After each frame: how long drawing it took, on the clock and in the drawing thread's own
    // CPU time (seconds). Frames without a time (0 or less) are left out.
    void EndFrame(double wallSeconds, double cpuSeconds);

  private:
    std::size_t batchTriangles_;
    bool batching_ = true;
    int untilRetry_ = 0;
    int frames_ = 0; // in the current window
    double wall_ = 0.0;
    double cpu_ = 0.0;
};

} // namespace engine::render::gl
