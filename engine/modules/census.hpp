#pragma once
// What a runtime holds right now, cheap enough to take once a level: the figures a long run
// must bring back to the same value each time it returns to the same state (a leak shows as
// one that keeps rising), and the process's resident memory.

#include <cstddef>

namespace engine {

class Runtime;

struct Census {
    std::size_t subscriptions = 0; // handlers held by every event of the process
    std::size_t routines = 0;      // routines still running
    std::size_t tweens = 0;        // tween records in use, those inside sequences too
    std::size_t objects = 0;       // objects of the loaded scenes and the persistent holder
    std::size_t components = 0;    // their components
    std::size_t residentBytes = 0; // the process's resident memory; 0 where it cannot be read

    bool operator==(const Census&) const = default;
};

Census TakeCensus(const Runtime& runtime);

// The process's resident set, from /proc/self/statm; 0 where it cannot be read.
std::size_t ResidentBytes();

} // namespace engine
