// Synthesis: waves at their pitch, glides, chords, envelopes that start and end at rest, the
// peak at the effect's level, and the same samples on every rendering.

#include "engine/platform/audio/sound_measure.hpp"
#include "engine/platform/audio/synth.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace engine::audio {
namespace {

constexpr int kRate = 48000;

// The pitch a stretch of samples repeats at, from its rising zero crossings.
float PitchOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // Counting whole periods between the first and last crossing avoids errors from a cut-off wave
    // at either end. At 1000 Hz and 48000 samples a second, 11 crossings span 480 samples: 10 *
    // 48000 / 480 = 1000.
    int crossings = 0;
    std::size_t first = 0, last = 0;
    // Starts one past from because the sample before is read as well; to is exclusive and must not
    // exceed the size of s.
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    // One crossing bounds no period, and first would equal last, giving a division by zero.
    if (crossings < 2) return 0.0f;
    return static_cast<float>(crossings - 1) * kRate / static_cast<float>(last - first);
}

Effect Steady(Wave wave, float hz) {
    Voice v = Note(wave, hz, 0.0f, 0.5f);
    // Level apart from very short edges, so that fading hardly affects the pitch, peak and RMS
    // measured on the result.
    v.envelope = Envelope{0.01f, 0.0f, 1.0f, 0.01f};
    return Effect{{v}};
}

struct WaveCase {
    std::string name;
    Wave wave;
    float hz;
};

class Waves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(Waves, PlayAtTheirPitchAndLevel) {
    const auto& c = GetParam();
    Effect e = Steady(c.wave, c.hz);
    e.level = 0.5f;
    const auto s = Render(e, kRate);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::ceil(Duration(e) * kRate)));
    // Samples 4800 to 24000 are the stretch from 0.1 to 0.5 seconds, after the attack and before
    // the note is released.
    EXPECT_NEAR(PitchOf(s, kRate / 10, kRate / 2), c.hz, c.hz * 0.01f);
    EXPECT_FLOAT_EQ(Peak(s), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Synth, Waves,
                         ::testing::Values(WaveCase{"Sine", Wave::Sine, 440.0f},
                                           WaveCase{"Triangle", Wave::Triangle, 262.0f},
                                           WaveCase{"Square", Wave::Square, 1000.0f},
                                           WaveCase{"Saw", Wave::Saw, 880.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(Synth, AGlideMovesThePitchAndAChordStacksIntervals) {
    Effect glide = Steady(Wave::Sine, 400.0f);
    // With an even glide the first quarter runs from 400 to about 500 Hz and the last from about
    // 700 to 800, so the average of each lies within its bound.
    glide.voices[0].endHz = 800.0f;
    const auto g = Render(glide, kRate);
    EXPECT_LT(PitchOf(g, 0, g.size() / 4), 500.0f);
    EXPECT_GT(PitchOf(g, 3 * g.size() / 4, g.size()), 700.0f);

    // The intervals are semitones above the root, each a factor of 2^(1/12): four of them give 440
    // * 2^(4/12) = 554.37 Hz, and twelve double the pitch.
    const auto chord = Chord(Note(Wave::Sine, 440.0f, 0.0f, 0.2f), {0.0f, 4.0f, 7.0f, 12.0f});
    ASSERT_EQ(chord.size(), 4u);
    EXPECT_FLOAT_EQ(chord[0].hz, 440.0f);
    EXPECT_NEAR(chord[1].hz, 554.37f, 0.01f);
    EXPECT_NEAR(chord[2].hz, 659.26f, 0.01f);
    EXPECT_FLOAT_EQ(chord[3].hz, 880.0f);
}

TEST(Synth, VoicesStartAndEndAtRestSoNothingClicks) {
    Effect e;
    e.voices.push_back(Note(Wave::Square, 500.0f, 0.0f, 0.1f));
    // Starts before the first voice ends and outlasts it, so the tail checked below is this
    // voice's release.
    e.voices.push_back(Note(Wave::Saw, 700.0f, 0.05f, 0.2f));
    const auto s = Render(e, kRate);
    ASSERT_FALSE(s.empty());
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
    // The effect lasts until its last voice has been released.
    EXPECT_FLOAT_EQ(Duration(e), 0.05f + 0.2f + e.voices[1].envelope.release);
}

TEST(Synth, RenderingIsTheSameEveryTimeAndNoiseFollowsTheSeed) {
    Effect e;
    e.voices.push_back(Note(Wave::Noise, 3000.0f, 0.0f, 0.1f));
    e.voices.push_back(Note(Wave::Square, 330.0f, 0.02f, 0.1f));
    const auto a = Render(e, kRate);
    EXPECT_EQ(a, Render(e, kRate));
    // The voices stay as they were, so a difference in the samples can only come from the seed.
    e.seed = 2;
    EXPECT_NE(a, Render(e, kRate));
}

TEST(Synth, NothingToRenderGivesNothing) {
    EXPECT_TRUE(Render(Effect{}, kRate).empty());
    EXPECT_TRUE(Render(Steady(Wave::Sine, 440.0f), 0).empty());
    Effect silent = Steady(Wave::Sine, 440.0f);
    // A silent effect still has its length. Its peak is 0, so it cannot be scaled up to the level
    // and must stay at zero.
    silent.voices[0].gain = 0.0f;
    const auto s = Render(silent, kRate);
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(Peak(s), 0.0f);
}

TEST(SoundMeasure, ASineReadsAsItsPitchAndLevel) {
    const auto s = Render(Steady(Wave::Sine, 1000.0f), kRate);
    const SoundMeasure m = Measure(s, kRate);
    EXPECT_NEAR(m.brightnessHz, 1000.0f, 20.0f);
    EXPECT_FLOAT_EQ(m.peak, 1.0f);
    // A sine of amplitude 1 has an RMS of 1/sqrt(2), about 0.707; the tolerance leaves room for
    // the short fades.
    EXPECT_NEAR(m.rms, 1.0f / std::sqrt(2.0f), 0.02f);
    EXPECT_NEAR(m.seconds, Duration(Steady(Wave::Sine, 1000.0f)), 1e-4f);
    // A square of the same pitch carries its overtones: brighter.
    EXPECT_GT(Measure(Render(Steady(Wave::Square, 1000.0f), kRate), kRate).brightnessHz, 2000.0f);
}

} // namespace
} // namespace engine::audio
