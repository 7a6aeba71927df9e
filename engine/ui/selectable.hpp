#pragma once
// Base of the controls a press can use (buttons, input fields): the interactable flag and the
// tint shown on the target graphic for each state. A control is usable when it is interactable,
// enabled, active, and no canvas group above it says otherwise; an unusable control still takes
// the pointer (its graphic blocks what is under it) but does nothing with it.

#include "engine/core/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color::Rgb(200, 200, 200);
    Color disabled = Color::Rgb(200, 200, 200, 128);
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and allowed by every canvas group above.
    bool IsInteractable() const;

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // The graphic the state tint applies to; by default the graphic on this object.
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Held down by a pointer that has not been released yet.
    bool isPressed() const { return pressedBy_ >= 0; }
    // The tint for the current state: disabled, pressed (held with the pointer over it) or normal.
    Color CurrentTint() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  private:
    bool interactable_ = true;
    ColorBlock colors_;
    Ref<Graphic> target_;
    int pressedBy_ = -1;       // pointer id holding the control, -1 when none
    bool pointerOver_ = false; // the holding pointer is over the control
    friend class Interface;
};

} // namespace engine::ui
