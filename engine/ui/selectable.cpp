/*
 * Remembers which pointer holds a control and works out the tint on demand from that and from
 * whether the control is usable. A press stores the pointer id; the matching release, disabling or
 * SetInteractable(false) clears it. The graphic points back here as its tint source, so both ends
 * of that link change together in SetTargetGraphic.
 */
#include "engine/ui/selectable.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

// A copy keeps the settings; it claims the graphic of its own object when it wakes, since the
// original's target belongs to the original tree.
Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerDownHandler(other), IPointerUpHandler(other),
      interactable_(other.interactable_), colors_(other.colors_) {}

void Selectable::Awake() {
    // A target set before waking is kept.
    if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    pressedBy_ = -1;
    pointerOver_ = false;
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) {
        pressedBy_ = -1;
        pointerOver_ = false;
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Starts at this object, so a group beside the control counts too.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->isActiveAndEnabled() && !group->interactable()) return false;
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Another control may have claimed the old graphic since; its link must stay.
    if (Graphic* old = target_.Get(); old && old->tintSource() == this) old->SetTintSource(nullptr);
    target_ = graphic;
    if (graphic) graphic->SetTintSource(this);
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors_.disabled;
    if (isPressed() && pointerOver_) return colors_.pressed;
    return colors_.normal;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    pressedBy_ = data.pointerId;
    pointerOver_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    // If pointer 1 pressed after pointer 0, it holds the control and the release of 0 is ignored.
    if (pressedBy_ != data.pointerId) return;
    pressedBy_ = -1;
    pointerOver_ = false;
}

} // namespace engine::ui
