/*
 * Measures a buffer's level and brightness in one pass, mixes buffers and converts levels to
 * decibels, with no state kept between calls.
 */
#include "engine/platform/audio/sound_measure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {

SoundMeasure Measure(std::span<const float> samples, int sampleRate) {
    SoundMeasure m;
    if (samples.empty() || sampleRate < 1) return m;
    m.seconds = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    double energy = 0.0, stepEnergy = 0.0;
    // The first step is taken from silence, so a buffer that starts at 1 counts a step of 1.
    float previous = 0.0f;
    for (const float x : samples) {
        m.peak = std::max(m.peak, std::abs(x));
        energy += static_cast<double>(x) * x;
        stepEnergy += static_cast<double>(x - previous) * (x - previous);
        previous = x;
    }
    m.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    if (energy > 0.0) {
        // A step x[n] - x[n-1] scales a frequency f by 2 sin(pi f / rate).
        const double ratio = std::clamp(std::sqrt(stepEnergy / energy) / 2.0, 0.0, 1.0);
        // Solves that formula for f: at 48000 Hz a ratio of 0.5 has arcsine pi/6, which gives 8000
        // Hz.
        m.brightnessHz =
            static_cast<float>(std::asin(ratio) * sampleRate / std::numbers::pi_v<double>);
    }
    return m;
}

void MixInto(std::vector<float>& mix, std::span<const float> samples, std::size_t offset) {
    // New room is zero-filled, so a gap before the offset is silent and the addition below works
    // past the old end.
    if (mix.size() < offset + samples.size()) mix.resize(offset + samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        mix[offset + i] += samples[i];
}

float Decibels(float level) {
    return 20.0f * std::log10(level);
}

} // namespace engine::audio
