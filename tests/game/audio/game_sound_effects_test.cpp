// The game's effects as a player hears them: each short, audible and not harsh, the same every
// time, and no busy moment of play clipping.

#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/audio/sound_measure.hpp"
#include "game/audio/GameSound.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::audio::AudioService;
using engine::audio::ChannelSamples;
using engine::audio::Measure;
using engine::audio::MixInto;
using game::GameSound;

constexpr int kRate = 48000;

std::vector<float> Samples(GameSound s) {
    return ChannelSamples(game::GameSoundEffect(s), kRate);
}

TEST(GameSoundEffects, EachIsShortAudibleSoftAndAlwaysTheSame) {
    for (const game::GameSoundInfo& info : game::AllGameSounds()) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_EQ(&game::InfoOf(info.sound), &info) << "the table is in the enumeration's order";
        const auto samples = Samples(info.sound);
        const auto m = Measure(samples, kRate);
        EXPECT_GT(m.seconds, 0.03f);
        EXPECT_LT(m.seconds, 1.6f);
        EXPECT_GE(m.peak, 0.5f * AudioService::kChannelPeak) << "too quiet beside the others";
        EXPECT_LE(m.peak, AudioService::kChannelPeak * 1.0001f);
        EXPECT_LT(m.brightnessHz, 4000.0f) << "harsh: its energy lies too high";
        EXPECT_EQ(samples, Samples(info.sound));
    }
}

// The busiest moments of play, every sound starting in the same instant, and then every
// channel holding the loudest moment of the loudest sound.
TEST(GameSoundEffects, NoMixClips) {
    const std::vector<std::vector<GameSound>> moments{
        {GameSound::Punch, GameSound::Hit, GameSound::Button},
        {GameSound::Piece, GameSound::Diamond, GameSound::Costume, GameSound::Gate},
        {GameSound::Knockout, GameSound::Punch, GameSound::Win},
    };
    for (const auto& moment : moments) {
        std::vector<float> mix;
        for (std::size_t i = 0; i < moment.size(); ++i)
            MixInto(mix, Samples(moment[i]), i * kRate / 50); // 20 ms apart
        EXPECT_LT(Measure(mix, kRate).peak, 1.0f);
    }
    std::vector<float> all;
    float loudest = 0.0f;
    for (const auto& info : game::AllGameSounds()) {
        const auto s = Samples(info.sound);
        MixInto(all, s);
        loudest = std::max(loudest, Measure(s, kRate).peak);
    }
    EXPECT_LT(Measure(all, kRate).peak, 1.0f);
    EXPECT_LE(loudest * AudioService::kChannels, 1.0001f);
}

} // namespace
