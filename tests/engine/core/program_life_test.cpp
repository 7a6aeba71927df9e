// What the program tells the runtime about its own life: paused (raised on each change only)
// and quitting (raised once).

#include "recorder.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ProgramLife, PausedOnEachChangeAndQuittingOnce) {
    engine::Runtime rt;
    std::vector<std::string> heard;
    rt.paused.Add([&](bool p) { heard.push_back(p ? "paused" : "running"); });
    rt.quitting.Add([&] { heard.push_back("quitting"); });
    rt.NotifyPaused(false); // already running
    rt.NotifyPaused(true);
    rt.NotifyPaused(true);
    EXPECT_TRUE(rt.Paused());
    rt.NotifyPaused(false);
    rt.NotifyQuitting();
    rt.NotifyQuitting();
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "running", "quitting"}));
}

} // namespace
