#pragma once
// Sound effects made in code: a few voices (sine, triangle, square, saw or noise), each with an
// envelope, a pitch glide and an optional low-pass, mixed into one mono buffer of floats.
// Rendering is deterministic: the same effect at the same rate gives the same samples (noise
// comes from the effect's seed).
//
//   audio::Effect coin;
//   coin.voices.push_back(audio::Note(audio::Wave::Square, 988.0f, 0.0f, 0.05f));
//   coin.voices.push_back(audio::Note(audio::Wave::Square, 1319.0f, 0.05f, 0.12f));
//   std::vector<float> samples = audio::Render(coin, 48000);

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack, decay to the sustain level, hold it until the voice's release time, then release.
// Seconds; sustain is a share of the peak.
struct Envelope {
    float attack = 0.004f;
    float decay = 0.08f;
    float sustain = 0.5f;
    float release = 0.08f;
};

struct Voice {
    Wave wave = Wave::Sine;
    float hz = 440.0f;  // pitch at the start (for noise: where its low-pass starts, if any)
    float endHz = 0.0f; // pitch at the end, glided to exponentially; 0 keeps hz
    float start = 0.0f; // seconds after the effect starts
    float hold = 0.1f;  // seconds from the voice's start to its release
    Envelope envelope{};
    float gain = 1.0f;
    float duty = 0.5f;      // square waves: the share of each period spent high
    float lowpassHz = 0.0f; // a gentle one-pole low-pass at this cut-off; 0 for none
};

struct Effect {
    std::vector<Voice> voices;
    float level = 1.0f;     // the rendered peak, from 0 to 1 (the loudest sample's magnitude)
    std::uint32_t seed = 1; // for noise voices
};

// A voice with the usual envelope.
Voice Note(Wave wave, float hz, float start, float hold, float gain = 1.0f);
// The pitch `semitones` above (or below) hz.
float Transpose(float hz, float semitones);
// Copies of `root`, one at each interval above it in semitones (0 is the root itself).
std::vector<Voice> Chord(const Voice& root, std::initializer_list<float> semitones);
void Add(Effect& effect, const std::vector<Voice>& voices);

// Seconds from the effect's start until its last voice has been released.
float Duration(const Effect& effect);

// The effect as mono samples at `sampleRate`, scaled so that its peak is `effect.level`
// (silence stays silence). Empty for an effect without voices or a rate below 1.
std::vector<float> Render(const Effect& effect, int sampleRate);

// The loudest sample's magnitude.
float Peak(const std::vector<float>& samples);

} // namespace engine::audio
