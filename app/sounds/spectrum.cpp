/*
 * Splits a sound's energy into bands: EnergyByBand pads the samples with zeros to a power of two,
 * the only lengths the in-place Fft handles, then sums squared magnitudes by frequency and scales
 * them to shares.
 */
#include "spectrum.hpp"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace sounds {
namespace {

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, which the passes below need: with n = 8, index 1
    // (001) trades places with 4 (100). `i < j` swaps each pair once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

} // namespace

BandShares EnergyByBand(std::span<const float> samples, int sampleRate) {
    BandShares shares{};
    std::size_t n = 1;
    while (n < samples.size())
        n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < samples.size(); ++i)
        a[i] = samples[i];
    Fft(a);
    double total = 0.0;
    // Bin 0, the constant offset, is left out, and for real samples the upper half only mirrors
    // the lower. At 48000 Hz and n = 65536, bin 342 is about 250.5 Hz and falls in band 1.
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double hz = static_cast<double>(k) * sampleRate / static_cast<double>(n);
        std::size_t band = 0;
        while (band < kBandEdges.size() && hz >= kBandEdges[band])
            ++band;
        const double e = std::norm(a[k]);
        shares[band] += static_cast<float>(e);
        total += e;
    }
    if (total > 0.0)
        for (float& s : shares)
            s = static_cast<float>(s / total);
    return shares;
}

} // namespace sounds
