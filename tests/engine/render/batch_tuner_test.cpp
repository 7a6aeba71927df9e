// Batches or one piece, by the drawing thread's share of a core: frames with made-up times, so
// every decision is known in advance.
#include "engine/render/gl/batch_tuner.hpp"

#include <gtest/gtest.h>

namespace engine::render::gl {
namespace {

constexpr std::size_t kBatch = 8000;
constexpr double kFrame = 0.006; // seconds on the clock

// Draws `frames` frames; a batched one gets `batchedShare` of a core, one in one piece all of
// it. Returns how many were batched.
int Draw(BatchTuner& tuner, int frames, double batchedShare) {
    int batched = 0;
    for (int i = 0; i < frames; ++i) {
        const bool batching = tuner.BatchSize() == kBatch;
        EXPECT_TRUE(batching || tuner.BatchSize() == 0);
        batched += batching;
        tuner.EndFrame(kFrame, kFrame * (batching ? batchedShare : 1.0));
    }
    return batched;
}

TEST(BatchTuner, BatchesWhileTheDrawingThreadKeepsItsCore) {
    BatchTuner tuner(kBatch);
    EXPECT_EQ(Draw(tuner, 500, 0.95), 500);
    EXPECT_EQ(Draw(tuner, 500, BatchTuner::kMinShare + 0.01), 500) << "just enough";
}

TEST(BatchTuner, DrawsInOnePieceOnABusyMachineAndRetriesBatchesNowAndThen) {
    BatchTuner tuner(kBatch);
    const int window = BatchTuner::kWindow;
    const int cycle = window + BatchTuner::kRetryAfter; // a window batched, then one piece
    EXPECT_EQ(Draw(tuner, window, 0.5), window) << "a whole window before deciding";
    EXPECT_EQ(tuner.BatchSize(), 0u);
    EXPECT_EQ(Draw(tuner, 3 * cycle, 0.5), 3 * window) << "each retry a window long";
    // The load lifts: the next retry keeps batching.
    EXPECT_EQ(Draw(tuner, cycle + 200, 0.95), window + 200);
}

TEST(BatchTuner, FramesWithoutATimeAreLeftOut) {
    BatchTuner tuner(kBatch);
    for (int i = 0; i < 100; ++i)
        tuner.EndFrame(0.0, 0.0);
    EXPECT_EQ(tuner.BatchSize(), kBatch);
    // One slow frame among quick ones is judged with its window, not alone.
    tuner.EndFrame(kFrame * 3, kFrame);
    Draw(tuner, BatchTuner::kWindow - 1, 1.0);
    EXPECT_EQ(tuner.BatchSize(), kBatch);
}

TEST(BatchTuner, NothingToTuneWithoutABatchSize) {
    BatchTuner tuner(0);
    EXPECT_EQ(Draw(tuner, 300, 0.2), 0);
}

} // namespace
} // namespace engine::render::gl
