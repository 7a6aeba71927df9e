// The audio service: effects by name, the switch, the recorder, and the device it is handed.

#include "engine/core/log.hpp"
#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/audio/sound_measure.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

// A device that remembers what it was given and told.
struct FakeOutput final : AudioOutput {
    // Pointers into the test fixture: the service takes ownership of the device, so the test reads
    // what happened from its own vectors and counter.
    std::vector<std::vector<float>>* loaded;
    std::vector<int>* played;
    int* stops;
    FakeOutput(std::vector<std::vector<float>>& l, std::vector<int>& p, int& s)
        : loaded(&l), played(&p), stops(&s) {}
    int SampleRate() const override { return 8000; }
    // The number of a sound is its index in loaded, so the first one is 0 and numbers follow the
    // order of loading.
    int Load(std::span<const float> samples) override {
        loaded->emplace_back(samples.begin(), samples.end());
        return static_cast<int>(loaded->size()) - 1;
    }
    void Play(int sound) override { played->push_back(sound); }
    void StopAll() override { ++*stops; }
};

Effect Beep(float hz) {
    return Effect{{Note(Wave::Square, hz, 0.0f, 0.05f)}};
}

struct AudioServiceTest : ::testing::Test {
    AudioService audio;
    std::vector<std::string> recorded;
    std::vector<std::vector<float>> loaded;
    std::vector<int> played;
    int stops = 0;

    AudioServiceTest() {
        audio.SetRecorder([this](std::string_view name) { recorded.emplace_back(name); });
    }
    void Open() { audio.SetOutput(std::make_unique<FakeOutput>(loaded, played, stops)); }
};

TEST_F(AudioServiceTest, PlaysAndRecordsOnlyWhileSwitchedOn) {
    audio.Define("low", Beep(200.0f));
    audio.Define("high", Beep(900.0f));
    Open();
    ASSERT_EQ(loaded.size(), 2u) << "every effect is rendered for the device when it comes";
    audio.Play("high");
    audio.SetEnabled(false);
    EXPECT_EQ(stops, 1) << "switching off silences what plays";
    // Played while switched off, this call is lost: it is neither recorded nor made up for later.
    // The "low" in the expected list comes from the call after switching on again.
    audio.Play("low");
    audio.SetEnabled(true);
    audio.Play("low");
    EXPECT_EQ(recorded, (std::vector<std::string>{"high", "low"}));
    EXPECT_EQ(played, (std::vector<int>{0, 1})) << "names in order: high was loaded first";
}

TEST_F(AudioServiceTest, RecordsWithoutADeviceAndIgnoresUnknownNames) {
    audio.Define("click", Beep(1200.0f));
    log::Capture logs;
    // Open was not called, so the recorder must hear of the effect without any device to play it
    // on.
    audio.Play("click");
    audio.Play("clack");
    audio.Play("clack");
    EXPECT_EQ(recorded, std::vector<std::string>{"click"});
    ASSERT_EQ(logs.Lines().size(), 1u) << "an unknown name is logged once";
    EXPECT_TRUE(logs.Contains("clack"));
}

TEST_F(AudioServiceTest, AnEffectDefinedWhileTheDeviceIsOpenIsLoadedAtOnce) {
    Open();
    audio.Define("late", Beep(440.0f));
    ASSERT_EQ(loaded.size(), 1u);
    audio.Play("late");
    EXPECT_EQ(played, std::vector<int>{0});
    // Rendered at 8000 because that is the rate FakeOutput reports; the device gets the same
    // samples that Samples returns.
    EXPECT_EQ(loaded[0], audio.Samples("late", 8000));
}

// The promise behind the channel count: each effect's peak is its share of full scale, so even
// every channel playing the loudest effect in step stays within it.
TEST_F(AudioServiceTest, AFullMixCannotClip) {
    for (const Wave w : {Wave::Square, Wave::Saw, Wave::Noise}) {
        // The two voices sound at the same time, so the finished sum has to be scaled, not each
        // voice by itself.
        Effect loud{{Note(w, 220.0f, 0.0f, 0.2f, 4.0f), Note(w, 330.0f, 0.0f, 0.2f, 4.0f)}};
        audio.Define("loud", loud);
        const auto s = audio.Samples("loud", 48000);
        std::vector<float> mix;
        for (int i = 0; i < AudioService::kChannels; ++i)
            MixInto(mix, s);
        // Adding the same samples once per channel is the worst case, with all peaks falling
        // together. With 8 channels, for example, each copy could reach 0.125. The lower bound
        // below shows that the share is used up and no effect is quieter than it must be.
        EXPECT_LE(Measure(mix, 48000).peak, 1.0f);
        EXPECT_GT(Measure(mix, 48000).peak, 0.99f);
    }
    EXPECT_TRUE(audio.Samples("never defined", 48000).empty());
}

} // namespace
} // namespace engine::audio
