// Frame pacing against a clock the test moves by hand.
#include "engine/platform/window/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, WaitsOutTheRestOfEachFrame) {
    FramePacer pacer(50); // 20 ms frames
    const Clock::time_point t0{};
    EXPECT_EQ(pacer.NextWait(t0), 0ms);              // first frame: due now
    EXPECT_EQ(pacer.NextWait(t0 + 5ms), 15ms);       // the frame took 5 ms
    EXPECT_EQ(pacer.NextWait(t0 + 40ms + 1ms), 0ms); // 1 ms late: no wait, schedule kept
    EXPECT_EQ(pacer.NextWait(t0 + 50ms), 10ms);
}

TEST(FramePacer, AFrameMuchTooLateRestartsTheScheduleInsteadOfRushing) {
    FramePacer pacer(50);
    const Clock::time_point t0{};
    pacer.NextWait(t0);
    EXPECT_EQ(pacer.NextWait(t0 + 200ms), 0ms);
    EXPECT_EQ(pacer.NextWait(t0 + 205ms), 15ms) << "next frame due 20 ms after the late one";
}

TEST(FramePacer, NoTargetMeansNoWaiting) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.NextWait(Clock::time_point{}), 0ms);
    EXPECT_EQ(pacer.NextWait(Clock::time_point{} + 1ms), 0ms);
    pacer.SetTargetFrameRate(-3);
    EXPECT_EQ(pacer.NextWait(Clock::time_point{} + 2ms), 0ms);
    EXPECT_EQ(pacer.TargetFrameRate(), -3);
}

TEST(FramePacer, ChangingTheTargetStartsAfresh) {
    FramePacer pacer(50);
    const Clock::time_point t0{};
    pacer.NextWait(t0);
    pacer.SetTargetFrameRate(100);
    EXPECT_EQ(pacer.NextWait(t0 + 1ms), 0ms);
    EXPECT_EQ(pacer.NextWait(t0 + 2ms), 9ms);
}

TEST(FramePacer, TheRateItAlreadyHasKeepsTheSchedule) {
    // The window loop hands over the game's target every frame.
    FramePacer pacer(50);
    const Clock::time_point t0{};
    pacer.NextWait(t0);
    pacer.SetTargetFrameRate(50);
    EXPECT_EQ(pacer.NextWait(t0 + 5ms), 15ms);
    pacer.SetTargetFrameRate(50);
    EXPECT_EQ(pacer.NextWait(t0 + 25ms), 15ms);
}

} // namespace
} // namespace engine::platform
