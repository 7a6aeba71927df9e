/*
 * Guards closing with a shown flag, so each Show allows one close: Hide dismisses the screen and
 * restarts the level, while Dismiss just closes it.
 */
#include "game/ui/LoseUI.hpp"

#include "engine/ui/button.hpp"
#include "game/core/GameC.hpp"

namespace game {

void LoseUI::Show() {
    shown_ = true;
    CanvasGroupUI::Show();
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
}

void LoseUI::Dismiss() {
    if (!shown_) return;
    shown_ = false;
    CanvasGroupUI::Hide();
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
}

void LoseUI::Hide() {
    if (!shown_) return;
    Dismiss();
    if (GameC* game = GameC::Instance()) game->RestartLevel();
}

} // namespace game
