#pragma once
// What the platform hands the interface's pointer router: one touch (or the mouse) at a time.
// Positions are screen pixels with the origin at the bottom-left, x to the right, y up.

#include "engine/core/math.hpp"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    int pointerId = 0; // 0 is the primary pointer (the mouse or the first finger)
    Vec2 position{};
};

} // namespace engine
