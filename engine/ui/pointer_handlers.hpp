#pragma once
// The pointer notifications an element's components can receive. A component implements the
// interfaces it cares about next to Component:
//   class TouchArea : public engine::Component, public engine::ui::IPointerDownHandler { ... };
// The router finds a handler by looking at the pointer's target and then up its parents, so a
// label inside a button passes its press to the button.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;    // 0 is the primary pointer
    Vec2 position{};      // screen pixels, origin bottom-left, y up
    Vec2 delta{};         // drag: movement since the previous drag notification (or the press)
    Vec2 pressPosition{}; // where the press began
    Ref<GameObject> pressTarget; // the raycast target the press landed on
    // The raycast target under the pointer now, where the router needed it (a release that may
    // click, a drag while a control is held); empty otherwise, to spare a walk of the canvases.
    Ref<GameObject> currentTarget;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Called on release, on the handler that took the press, wherever the pointer is then.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Called for each movement of a held pointer, on the handler above the press target.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

// Called after the release when the pointer is released over the handler that took the press.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

} // namespace engine::ui
