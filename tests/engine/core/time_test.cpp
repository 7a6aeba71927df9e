/*
 * Checks the runtime's clock under a time scale, with fixed steps and after a stall, and the
 * repeatability of seeded random numbers.
 */
#include "recorder.hpp"

#include <gtest/gtest.h>

namespace {

struct Physics : engine::Component {
    int steps = 0;
    float seen = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside FixedUpdate, DeltaTime is the fixed step of 0.02 s, not the frame's duration.
        seen = time().DeltaTime();
    }
};

TEST(Time, ScaledAndUnscaledDurationsAndFixedSteps) {
    test::World w;
    auto& p = w.rt.CreateObject("p").AddComponent<Physics>();
    w.rt.Step(); // the first frame only starts it
    // Drops whatever the first frame counted. That frame still counts in the clock, hence 61
    // frames and 61/60 s below.
    p.steps = 0;
    w.rt.time().SetTimeScale(0.5f);
    w.rt.Run(60); // one second of real time, half a second of game time
    EXPECT_NEAR(w.rt.time().UnscaledTime(), 61.0 / 60.0, 1e-9);
    EXPECT_NEAR(w.rt.time().DeltaTime(), 1.0 / 120.0, 1e-6);
    EXPECT_NEAR(w.rt.time().UnscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    EXPECT_EQ(p.steps, 25); // 0.5 s in steps of 0.02 s
    EXPECT_FLOAT_EQ(p.seen, 0.02f);
    EXPECT_EQ(w.rt.time().FrameCount(), 61);
}

TEST(Time, AStallCountsAsTheMaximumFrameDuration) {
    engine::Runtime rt(std::make_unique<engine::FixedClock>(5.0));
    rt.Step();
    EXPECT_FLOAT_EQ(rt.time().DeltaTime(), 1.0f / 3.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        // Single draws can agree by chance, so one difference in 100 is enough.
        differs |= x != c.Range(0, 10);
    }
    EXPECT_TRUE(differs);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

} // namespace
