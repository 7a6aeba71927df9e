#pragma once
// Where a sound's energy lies, band by band: an FFT of the whole sound.

#include <array>
#include <span>

namespace sounds {

// Band edges in Hz: below 250, 250-500, 500-1k, 1k-2k, 2k-4k, 4k-8k, above 8k.
inline constexpr std::array<float, 6> kBandEdges{250.0f,  500.0f,  1000.0f,
                                                 2000.0f, 4000.0f, 8000.0f};
using BandShares = std::array<float, kBandEdges.size() + 1>;

// The share of the sound's energy in each band (they add up to 1; all 0 for silence).
BandShares EnergyByBand(std::span<const float> samples, int sampleRate);

} // namespace sounds
