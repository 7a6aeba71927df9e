#pragma once
// The service's record of one tween or sequence. Internal: game code holds handles (Tween,
// Sequence), which find their record by index and generation and read as finished once the
// record has been reused.

#include "engine/core/ref.hpp"
#include "engine/tween/track.hpp"
#include "engine/tween/tween_options.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::tween::detail {

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no tween
};

// An object the tween lives and dies with.
struct LifeBinding {
    std::weak_ptr<const LifeToken> token;
    bool bound = false;

    void Bind(const Object& object) {
        token = object.LifeOf();
        bound = true;
    }
    bool Dead() const { return bound && token.expired(); }
    bool Is(const Object& object) const {
        const auto other = object.LifeOf();
        return bound && !token.owner_before(other) && !other.owner_before(token);
    }
};

struct Callbacks {
    std::function<void()> onStart;        // when the first loop begins (after the delay)
    std::function<void()> onUpdate;       // after every step that changed the value
    std::function<void()> onStepComplete; // at the end of every loop
    std::function<void()> onComplete;     // at the end of the last loop
    std::function<void()> onKill;         // when it stops for good (completed or killed)
};

// A sequence's contents: tweens and callbacks placed on one time line.
struct TimelineEntry {
    double at = 0.0;
    TweenId child;                  // a tween, or...
    std::function<void()> callback; // ...a callback
};

struct Timeline {
    std::vector<TimelineEntry> entries; // ordered by `at`, then by insertion
    double lastStart = 0.0;             // where a Join places the next tween
    double cursor = -1.0;               // time last shown; -1 before the first show of a loop
    std::int64_t cursorLoop = -1;
};

enum class NodeState : std::uint8_t { Free, Active, Dead };

struct Node {
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    NodeState state = NodeState::Free;
    bool nested = false;  // driven by a sequence, not by the frame
    bool stepped = false; // has been stepped once: a sequence's contents are fixed from then on
    bool paused = false;
    bool started = false; // the track has read its start
    bool finished = false;

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TimeSource time = TimeSource::Game;
    bool relative = false;
    int loops = 1;
    float delay = 0.0f;
    double duration = 0.0; // one loop

    double position = 0.0; // seconds since the tween was made, delay included
    std::int64_t completedLoops = 0;

    std::unique_ptr<Track> track;       // a tween...
    std::unique_ptr<Timeline> timeline; // ...or a sequence
    LifeBinding target;                 // the object it changes
    LifeBinding link;                   // another object it dies with
    Callbacks callbacks;
};

// Settings with their checks (a bad value is logged and replaced).
void ApplyLoops(Node& node, int loops, LoopType type);
void ApplyDelay(Node& node, float seconds);

} // namespace engine::tween::detail
