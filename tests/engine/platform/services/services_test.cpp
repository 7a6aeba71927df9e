/*
 * Exercises the Services module as the game sees it: console, ads, audio, haptics, gyroscope,
 * analytics and attribution, all reached through one Runtime. Most tests set a listener on the
 * Trace module first, make calls through Services, then compare the collected records with the
 * expected JSON. Replacement implementations are handed over as unique_ptr, so anything a test
 * still wants to inspect is kept outside them or reached through a raw pointer.
 */
#include "engine/platform/services/haptics_switch.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/services/still_gyroscope.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Services, ConsoleEntriesAreKeptAndTraced) {
    Runtime rt;
    std::vector<std::string> lines;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) { lines.push_back(r.dump()); });
    auto& services = rt.Module<Services>();
    services.Log("StartLevel", "Level_1", "Analytics", ConsoleColor::Green);
    ASSERT_EQ(services.console().Entries().size(), 1u);
    EXPECT_EQ(services.console().Entries().front(),
              (ConsoleEntry{"StartLevel", "Level_1", "Analytics", ConsoleColor::Green}));
    EXPECT_EQ(
        lines,
        std::vector<std::string>{
            R"({"frame":0,"t":0.0,"type":"log","title":"StartLevel","message":"Level_1","group":"Analytics","color":"green"})"});
}

TEST(Services, AReplacementIsUsedAndTracedAndANullOneIsIgnored) {
    Runtime rt;
    std::vector<std::string> ops;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) {
        // Records without an "op" field are passed over, so the key is known to exist when it is
        // read.
        if (r.contains("op")) ops.push_back(r["op"]);
    });
    auto& services = rt.Module<Services>();
    auto ads = std::make_unique<SimulatedAdNetwork>(rt, AdNetworkSettings{.videoSeconds = 9.0});
    // The address is taken before the move empties the unique_ptr; Services then owns the network.
    const auto* raw = ads.get();
    services.SetAds(std::move(ads));
    // A null replacement leaves the current network in place, as the address comparison below
    // shows.
    services.SetAds(nullptr);
    EXPECT_EQ(&services.ads(), raw);
    services.ads().HideBanner();
    EXPECT_EQ(ops, std::vector<std::string>{"HideBanner"});
}

// Writes each pulse length to a vector owned by the test, because the motor itself is given away.
// The vector must still exist whenever a pulse arrives.
struct CountingMotor final : HapticMotor {
    std::vector<int>* pulses;
    explicit CountingMotor(std::vector<int>& p) : pulses(&p) {}
    void Rumble(const HapticPulse& pulse) override { pulses->push_back(pulse.milliseconds); }
};

// Effects played and vibrations asked for are traced while their switches are on, with a
// device or without one (a headless run has neither); a motor feels the same vibrations.
TEST(Services, SoundsAndVibrationsAreTracedWhileSwitchedOn) {
    Runtime rt;
    std::vector<std::string> lines;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) { lines.push_back(r.dump()); });
    auto& services = rt.Module<Services>();
    std::vector<int> felt;
    services.haptics().SetMotor(std::make_unique<CountingMotor>(felt));
    services.audio().Define("coin",
                            audio::Effect{{audio::Note(audio::Wave::Sine, 880.0f, 0, 0.1f)}});
    services.audio().Play("coin");
    services.haptics().Vibrate("bump", {0.5f, 30});
    // With both switches off, the next two calls must leave neither a record nor a pulse: six
    // calls are made in this test, and four are traced.
    services.audio().SetEnabled(false);
    services.haptics().SetEnabled(false);
    services.audio().Play("coin");
    services.haptics().Vibrate("bump", {0.5f, 30});
    services.audio().SetEnabled(true);
    // One pulse of 30 ms: the second request came while haptics were off.
    EXPECT_EQ(felt, std::vector<int>{30});
    // The old switch was off, but its replacement starts on, so "thud" is traced without
    // SetEnabled. The new one has no motor, which does not stop the record.
    services.SetHaptics(std::make_unique<HapticsSwitch>()); // a replacement is traced too
    services.audio().Play("coin");
    services.haptics().Vibrate("thud", {1.0f, 80});
    EXPECT_EQ(lines,
              (std::vector<std::string>{R"({"frame":0,"t":0.0,"type":"sound","name":"coin"})",
                                        R"({"frame":0,"t":0.0,"type":"haptic","name":"bump"})",
                                        R"({"frame":0,"t":0.0,"type":"sound","name":"coin"})",
                                        R"({"frame":0,"t":0.0,"type":"haptic","name":"thud"})"}));
}

TEST(Services, TheDefaultsWork) {
    Runtime rt;
    auto& services = rt.Module<Services>();
    EXPECT_TRUE(services.haptics().Enabled());
    services.haptics().SetEnabled(false);
    EXPECT_FALSE(services.haptics().Enabled());

    auto gyro = std::make_unique<StillGyroscope>();
    // The rate is set while the test still owns the gyroscope; it must stay hidden until
    // SetEnabled(true).
    gyro->SetRate({0.5f, -0.25f, 0.0f});
    services.SetGyroscope(std::move(gyro));
    EXPECT_EQ(services.gyroscope().RotationRateUnbiased(), Vec3(0.0f)) << "off until switched on";
    services.gyroscope().SetEnabled(true);
    EXPECT_EQ(services.gyroscope().RotationRateUnbiased(), Vec3(0.5f, -0.25f, 0.0f));

    EXPECT_FALSE(services.analytics().Initialized());
    services.analytics().Initialize();
    EXPECT_TRUE(services.analytics().Initialized());
    EXPECT_FALSE(services.attribution().IsInitialized());
    // 70 frames at 1/60 s are about 1.17 s, enough for the default one-second load of a rewarded
    // video.
    rt.Run(70);
    EXPECT_TRUE(services.ads().IsRewardedVideoAvailable());
}

} // namespace
} // namespace engine
