/*
 * Turns an effect into samples in two stages. Render has RenderVoice add each voice into one
 * shared buffer, then scales the whole mix by its peak to reach the effect's level. Within a
 * voice, a sample passes from the oscillator or noise source through the optional low-pass, then
 * is multiplied by gain and envelope. Phase, filter memory and noise state start afresh for each
 * voice, which keeps rendering repeatable. Phase is counted in periods, from 0 to 1, not in
 * radians.
 */
#include "engine/platform/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The envelope's level `t` seconds into a voice released at `hold`.
float EnvelopeAt(const Envelope& e, float hold, float t) {
    // Linear rise to 1, then a quadratic fall to sustain. With attack 0.004, decay 0.08 and
    // sustain 0.5, at 0.044 s half the decay is left: 0.5 + 0.5 * 0.25 = 0.625.
    const auto beforeRelease = [&e](float x) {
        if (x < e.attack) return e.attack > 0.0f ? x / e.attack : 1.0f;
        x -= e.attack;
        if (x < e.decay) {
            const float k = 1.0f - x / e.decay;
            return e.sustain + (1.0f - e.sustain) * k * k;
        }
        return e.sustain;
    };
    if (t < hold) return beforeRelease(t);
    const float r = t - hold;
    // Also catches a release of zero before the division below.
    if (r >= e.release) return 0.0f;
    const float k = 1.0f - r / e.release;
    // The release fades from the level reached at `hold`, not from sustain, so a voice let go
    // during its attack or decay does not jump.
    return beforeRelease(hold) * k * k;
}

// Smooths the jump of a square or saw wave over one sample, so high notes do not alias into
// a harsh buzz (polynomial band-limited step).
float PolyBlep(float phase, float step) {
    // Just after the jump the correction runs from -1 to 0 over one step; just before it, from 0
    // to 1. Elsewhere it is zero.
    if (phase < step) {
        const float x = phase / step;
        return x + x - x * x - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float x = (phase - 1.0f) / step;
        return x * x + x + x + 1.0f;
    }
    return 0.0f;
}

class NoiseSource {
  public:
    // Xorshift never leaves a state of zero, so a zero seed is replaced.
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x6d2b79f5u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies from -1 to
        // just under 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

  private:
    std::uint32_t state_;
};

float Oscillator(Wave wave, float phase, float step, float duty) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Triangle:
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Square: {
        const float high = std::clamp(duty, 0.05f, 0.95f);
        // Phase measured from the falling edge: with duty 0.25, phase 0.25 gives 1, wrapped to 0,
        // exactly at that edge.
        float falling = phase + 1.0f - high;
        if (falling >= 1.0f) falling -= 1.0f;
        return (phase < high ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(falling, step);
    }
    case Wave::Saw:
        return 2.0f * phase - 1.0f - PolyBlep(phase, step);
    case Wave::Noise:
        // RenderVoice draws noise from NoiseSource instead of calling this.
        break;
    }
    return 0.0f;
}

float LowpassCoefficient(float cutoffHz, float rate) {
    // The share of the gap to the input closed per sample: 1000 Hz at a rate of 48000 gives about
    // 0.12. The cap holds it near 0.94 at most.
    return 1.0f - std::exp(-kTwoPi * std::min(cutoffHz, rate * 0.45f) / rate);
}

void RenderVoice(const Voice& v, std::uint32_t seed, int sampleRate, std::vector<float>& out) {
    const float rate = static_cast<float>(sampleRate);
    const float length = std::max(v.hold, 0.0f) + std::max(v.envelope.release, 0.0f);
    const auto first = static_cast<std::size_t>(std::lround(std::max(v.start, 0.0f) * rate));
    const auto count = static_cast<std::size_t>(std::ceil(length * rate));
    // Leaves before a zero length is divided by or a pitch of zero or less reaches the logarithm.
    if (count == 0 || v.hz <= 0.0f) return;
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    const float endHz = v.endHz > 0.0f ? v.endHz : v.hz;
    const float glide = std::log(endHz / v.hz); // per unit of the voice's length
    NoiseSource noise(seed);
    float phase = 0.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Equal times give equal pitch ratios: gliding from 440 to 880 Hz, the midpoint is about
        // 622 Hz, not 660.
        const float hz = v.hz * std::exp(glide * t / length);
        float x = 0.0f;
        float cutoff = v.lowpassHz;
        if (v.wave == Wave::Noise) {
            x = noise.Next();
            cutoff = hz; // noise takes its pitch as the cut-off: a glide is a whoosh
        } else {
            // At most half a period per sample, so one subtraction is enough to wrap the phase and
            // PolyBlep's two zones cannot overlap.
            const float step = std::min(hz / rate, 0.5f);
            x = Oscillator(v.wave, phase, step, v.duty);
            // Accumulated rather than computed from t, so the wave stays continuous while the
            // pitch glides.
            phase += step;
            if (phase >= 1.0f) phase -= 1.0f;
        }
        if (cutoff > 0.0f) {
            filtered += LowpassCoefficient(cutoff, rate) * (x - filtered);
            x = filtered;
        }
        out[first + i] += x * v.gain * EnvelopeAt(v.envelope, v.hold, t);
    }
}

} // namespace

Voice Note(Wave wave, float hz, float start, float hold, float gain) {
    Voice v;
    v.wave = wave;
    v.hz = hz;
    v.start = start;
    v.hold = hold;
    v.gain = gain;
    return v;
}

float Transpose(float hz, float semitones) {
    return hz * std::exp2(semitones / 12.0f);
}

std::vector<Voice> Chord(const Voice& root, std::initializer_list<float> semitones) {
    std::vector<Voice> voices;
    for (const float s : semitones) {
        Voice v = root;
        v.hz = Transpose(root.hz, s);
        // Both ends move by the same ratio, so each copy keeps the root's glide interval.
        if (root.endHz > 0.0f) v.endHz = Transpose(root.endHz, s);
        voices.push_back(v);
    }
    return voices;
}

void Add(Effect& effect, const std::vector<Voice>& voices) {
    effect.voices.insert(effect.voices.end(), voices.begin(), voices.end());
}

float Duration(const Effect& effect) {
    float end = 0.0f;
    for (const Voice& v : effect.voices)
        end = std::max(end, std::max(v.start, 0.0f) + std::max(v.hold, 0.0f) +
                                std::max(v.envelope.release, 0.0f));
    return end;
}

std::vector<float> Render(const Effect& effect, int sampleRate) {
    std::vector<float> out;
    if (sampleRate < 1) return out;
    // Each index shifts the seed, with unsigned wrap-around, so noise voices in one effect do not
    // share a sequence.
    for (std::size_t i = 0; i < effect.voices.size(); ++i)
        RenderVoice(effect.voices[i], effect.seed + static_cast<std::uint32_t>(i) * 0x9e3779b9u,
                    sampleRate, out);
    const float peak = Peak(out);
    if (peak > 0.0f) {
        // A mix peaking at 1.6 with level 0.8 is scaled by 0.5. Gains therefore set the balance
        // between voices, not the final loudness.
        const float scale = std::clamp(effect.level, 0.0f, 1.0f) / peak;
        for (float& x : out)
            x *= scale;
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float x : samples)
        peak = std::max(peak, std::abs(x));
    return peak;
}

} // namespace engine::audio
