// suitup-sounds DIR: writes each of the game's sound effects as DIR/<name>.wav (48 kHz mono,
// at the level the game plays it: its share of the mix) and three busy moments of play as
// DIR/mix-*.wav, and prints how long, loud and bright each is and where its energy lies, to
// listen to the effects and check them after a change:
//
//   cmake --build --preset test --target suitup-sounds
//   build/test/app/sounds/suitup-sounds /tmp/sounds && aplay /tmp/sounds/win.wav

#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/audio/sound_measure.hpp"
#include "engine/platform/audio/wav_file.hpp"
#include "game/audio/GameSound.hpp"
#include "spectrum.hpp"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

using engine::audio::Decibels;
using engine::audio::Measure;
using game::GameSound;

constexpr int kRate = 48000;

std::vector<float> Samples(GameSound s) {
    return engine::audio::ChannelSamples(game::GameSoundEffect(s), kRate);
}

bool Write(const std::filesystem::path& folder, const std::string& name,
           const std::vector<float>& samples) {
    const auto why = engine::audio::WriteWav(folder / (name + ".wav"), samples, kRate);
    if (why.empty()) {
        const auto m = Measure(samples, kRate);
        const auto bands = sounds::EnergyByBand(samples, kRate);
        std::string shares;
        for (const float s : bands)
            shares += fmt::format(" {:3.0f}", 100.0f * s);
        fmt::print("{:<12} {:5.2f} s  peak {:6.1f} dBFS  rms {:6.1f} dBFS  bright {:5.0f} Hz |{}\n",
                   name, m.seconds, Decibels(m.peak), Decibels(m.rms), m.brightnessHz, shares);
        return true;
    }
    std::fprintf(stderr, "suitup-sounds: cannot write '%s': %s\n",
                 (folder / (name + ".wav")).c_str(), why.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: suitup-sounds DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    fmt::print("{:<12} {:>7}  {:>14}  {:>13}  {:>14} | energy %: <250 <500 <1k <2k <4k <8k "
               "above\n",
               "sound", "length", "peak", "rms", "brightness");
    bool ok = true;
    for (const auto& info : game::AllGameSounds())
        ok = Write(folder, std::string(info.name), Samples(info.sound)) && ok;

    const struct {
        const char* name;
        std::vector<GameSound> sounds;
    } moments[] = {
        {"mix-battle", {GameSound::Punch, GameSound::Hit, GameSound::Punch, GameSound::Button}},
        {"mix-run", {GameSound::Piece, GameSound::Diamond, GameSound::Costume, GameSound::Gate}},
        {"mix-finish", {GameSound::Knockout, GameSound::Punch, GameSound::Win}},
    };
    for (const auto& moment : moments) {
        std::vector<float> mix;
        std::size_t at = 0;
        for (const GameSound s : moment.sounds) {
            engine::audio::MixInto(mix, Samples(s), at);
            at += kRate / 8;
        }
        ok = Write(folder, moment.name, mix) && ok;
    }
    return ok ? 0 : 1;
}
