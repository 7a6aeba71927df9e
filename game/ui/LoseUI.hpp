#pragma once
// The lose screen: one button that restarts the level; a second press does nothing.

#include "engine/core/ref.hpp"
#include "game/ui/CanvasGroupUI.hpp"

namespace engine::ui {
class Button;
}

namespace game {

class LoseUI : public CanvasGroupUI {
  public:
    void Show() override;
    // Closes the screen and restarts the level.
    void Hide() override;
    // Closes the screen without restarting.
    void Dismiss() override;

    engine::Ref<engine::ui::Button> button;

  private:
    bool shown_ = false;
};

} // namespace game
