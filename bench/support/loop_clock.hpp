#pragma once
// A benchmark's own clock over its timed loop, so that a counter named "<unit>_per_<thing>"
// holds a plain number in that unit (an inverted rate counter would print seconds, with an
// "s", whatever its name says). Made just before the loop, read just after it.

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace bench {

inline constexpr double kNanoseconds = 1e9;  // units in a second
inline constexpr double kMicroseconds = 1e6; // units in a second

class LoopClock {
  public:
    // `unitsPerSecond`: kNanoseconds or kMicroseconds; `things`: how many the loop did in all.
    void Report(benchmark::State& state, const std::string& name, double unitsPerSecond,
                double things) const {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        state.counters[name] = things > 0.0 ? seconds * unitsPerSecond / things : 0.0;
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace bench
