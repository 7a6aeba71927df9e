#pragma once
// Measures of rendered sound, for tests and the listening tool: how long, how loud, how bright.

#include <cstddef>
#include <span>
#include <vector>

namespace engine::audio {

struct SoundMeasure {
    float seconds = 0.0f;
    float peak = 0.0f; // the loudest sample's magnitude (1 is full scale)
    float rms = 0.0f;
    // The spectrum's root-mean-square frequency, found from the energy of the samples' steps
    // (a steady sine reads as its own pitch): how bright or harsh it sounds. 0 for silence.
    float brightnessHz = 0.0f;
};

SoundMeasure Measure(std::span<const float> samples, int sampleRate);

// Adds `samples` into `mix` from sample `offset` on, growing the mix as needed.
void MixInto(std::vector<float>& mix, std::span<const float> samples, std::size_t offset = 0);

// Level in decibels of full scale (-inf for 0).
float Decibels(float level);

} // namespace engine::audio
