#include "engine/core/random.hpp"

namespace engine {

// Hand-rolled mappings: the standard distributions differ between library vendors, and a
// seed must reproduce a run everywhere.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

} // namespace engine
