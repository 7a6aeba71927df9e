#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Press();
}

bool Button::Press() {
    // Usable is checked at the click, not at the press: a button disabled while held (a level
    // ending under the finger) must not fire.
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

} // namespace engine::ui
