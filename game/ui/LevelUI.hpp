#pragma once
// The "Level {0}" label: follows every level start, numbering levels from 1 (the saved level
// counts from 0). Its Restart is the HUD's restart control.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class LevelUI : public engine::Component {
  public:
    // Subscribes Init to the game controller's OnInitComplite.
    void Awake() override;

    // The restart control's action: the game controller restarts the current level.
    void Restart();
    void SetLevel(int levelNumber);

    engine::Ref<engine::ui::Text> levelText;
    std::string levelFormat = "Level {0}";

  private:
    // Subscribes SetLevel to OnLevelStart.
    void Init();

    engine::Subscriptions subscriptions_; // kept for the label's whole life
};

} // namespace game
