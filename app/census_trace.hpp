#pragma once
// --census: at each level start, what the runtime holds goes to the trace, so a long run shows
// whether anything piles up from level to level. Taken before the frame after the game's
// OnLevelLoaded (the level before is gone by then; OnLevelStart comes before it is unloaded):
//   {"type":"census","level":N,"subscriptions":N,"routines":N,"tweens":N,"objects":N,
//    "components":N,"residentBytes":N}
// The memory figure differs from run to run; the others follow the game.

#include "engine/platform/trace/trace.hpp"

namespace engine {
class Runtime;
}

namespace app {

class CensusTrace {
  public:
    explicit CensusTrace(engine::Runtime& runtime) : runtime_(runtime) {}

    // Every trace record: notes the game's level loads and their numbers.
    void OnTrace(const engine::Trace::Record& record);
    // Before each frame: writes the census a level start asked for.
    void BeforeFrame();

  private:
    engine::Runtime& runtime_;
    bool due_ = false;
    int level_ = 0; // the last OnLevelStart's argument, the level counted from 0
};

} // namespace app
