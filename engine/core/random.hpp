#pragma once
// The one seedable random generator of a run: the same seed gives the same run.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

} // namespace engine
