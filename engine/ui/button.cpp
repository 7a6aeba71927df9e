#include "engine/ui/button.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Press();
}

bool Button::Press() {
    // Usable is checked at the click, not at the press: a button disabled while held (a level
    // ending under the finger) must not fire.
    if (!IsInteractable()) return false;
    onClick.Raise();
    // After the click's own handlers, so a click that switches sound on is heard and one that
    // switches it off is not.
    if (auto* ui = runtime().FindModule<Interface>()) ui->buttonClicked.Raise(*this);
    return true;
}

} // namespace engine::ui
