#pragma once
// Turns SDL's mouse and finger events into the runtime's pointer events: the mouse is one
// touch, each finger another; the first finger down while none is (and the mouse is up) is
// the primary pointer, id 0. Positions are drawable pixels, origin bottom-left, y up.

#include "engine/core/pointer_event.hpp"

#include <SDL.h>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace engine::platform {

struct PointerScale {
    Vec2 windowSize{720, 1280};   // SDL window coordinates (points)
    Vec2 drawableSize{720, 1280}; // pixels of the GL drawable
};

class PointerInput {
  public:
    // Returns true when the event was a pointer event (it may still have produced nothing).
    bool Handle(const SDL_Event& event, const PointerScale& scale);

    // Pointer events since the last call, in arrival order.
    std::vector<PointerEvent> TakeEvents();

    // Where the primary pointer is (or last was), and whether it is pressed.
    Vec2 PrimaryPosition() const { return primaryPosition_; }
    bool PrimaryDown() const { return mouseDown_ || fingers_.contains(kPrimaryFinger); }

  private:
    static constexpr int kPrimaryFinger = 0;

    void Emit(PointerEvent::Phase phase, int id, Vec2 position);
    std::optional<int> PointerOfFinger(SDL_FingerID finger) const;
    int FreePointerId(bool primaryFree) const;

    std::vector<PointerEvent> events_;
    std::map<int, SDL_FingerID> fingers_; // pointer id -> finger
    bool mouseDown_ = false;
    Vec2 primaryPosition_{};
};

} // namespace engine::platform
