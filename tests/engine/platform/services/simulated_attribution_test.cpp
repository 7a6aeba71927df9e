/*
 * Steps a SimulatedAttribution through its delayed initialisation and checks callbacks, activation
 * count and traced operations. Initialize only starts the wait; the callback runs from a later
 * runtime step, and ActivateApp counts only once initialisation is complete.
 */
#include "engine/core/log.hpp"
#include "engine/platform/services/simulated_attribution.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SimulatedAttribution, InitialisationCompletesInALaterFrameThenTheAppActivates) {
    Runtime rt;
    std::vector<std::string> ops;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) { ops.push_back(r["op"]); });
    // The 2 is the wait in frames: after Initialize, the first step leaves done at 0 and the
    // second makes it 1.
    SimulatedAttribution attribution(rt, 2);
    // A frame passes before the request, which shows that the wait counts from Initialize and not
    // from construction.
    rt.Step();

    int done = 0;
    attribution.Initialize([&] {
        ++done;
        // Activating inside the callback works because the object already counts as initialised
        // when it runs.
        attribution.ActivateApp();
    });
    attribution.Initialize(); // asking again while it runs changes nothing
    EXPECT_FALSE(attribution.IsInitialized());
    EXPECT_EQ(done, 0) << "never inside the call";
    rt.Step();
    EXPECT_EQ(done, 0);
    rt.Step();
    EXPECT_TRUE(attribution.IsInitialized());
    EXPECT_EQ(done, 1);
    rt.Run(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(attribution.activations(), 1);
    EXPECT_EQ(ops, (std::vector<std::string>{"initialized", "ActivateApp"}));

    // Once initialised, a new request's callback runs in the next frame.
    attribution.Initialize([&] { ++done; });
    EXPECT_EQ(done, 1);
    rt.Step();
    EXPECT_EQ(done, 2);
}

TEST(SimulatedAttribution, ActivationBeforeInitialisationIsIgnoredWithALogLine) {
    Runtime rt;
    SimulatedAttribution attribution(rt);
    log::Capture capture;
    attribution.ActivateApp();
    EXPECT_EQ(attribution.activations(), 0);
    EXPECT_TRUE(capture.Contains("before initialisation"));
}

} // namespace
} // namespace engine
