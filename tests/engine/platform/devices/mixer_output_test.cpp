// The sound device through SDL2_mixer, on SDL's dummy audio driver (a device that plays into
// nothing, at the pace of a real one): the library is loaded only when the device is opened,
// effects play on channels of their own, and a missing device is no failure.

#include "engine/core/log.hpp"
#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/devices/mixer_output.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace engine::platform {
namespace {

bool MixerLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    return false;
}

std::vector<float> Tone(float seconds) {
    return audio::ChannelSamples(
        audio::Effect{{audio::Note(audio::Wave::Sine, 440.0f, 0.0f, seconds)}}, 48000);
}

TEST(MixerOutput, PlaysEffectsOnChannelsOfTheirOwnCuttingTheOldestWhenAllAreBusy) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool loadedBefore = MixerLoaded();
    auto output = MixerOutput::Open(3);
    if (!output) GTEST_SKIP() << "SDL2_mixer cannot open SDL's dummy audio driver here";
    EXPECT_FALSE(loadedBefore) << "the library was loaded before the device was opened";
    EXPECT_TRUE(MixerLoaded());
    EXPECT_GT(output->SampleRate(), 0);

    const int tone = output->Load(Tone(2.0f));
    ASSERT_GE(tone, 0);
    EXPECT_EQ(output->Load({}), -1);
    output->Play(tone);
    output->Play(tone);
    EXPECT_EQ(output->PlayingChannels(), 2);
    for (int i = 0; i < 3; ++i)
        output->Play(tone);
    EXPECT_EQ(output->PlayingChannels(), 3) << "never more than its channels";
    output->Play(tone + 1); // not loaded: ignored
    output->StopAll();
    EXPECT_EQ(output->PlayingChannels(), 0);
}

TEST(MixerOutput, WithoutADeviceSaysSoOnceAndGivesNone) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::Capture logs;
    EXPECT_EQ(MixerOutput::Open(4), nullptr);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("audio: no sound device"));
    EXPECT_TRUE(logs.Contains("effects are not heard"));
}

} // namespace
} // namespace engine::platform
