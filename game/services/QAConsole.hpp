#pragma once
// The testers' console: a hidden panel, opened and closed by its button, that jumps to a level
// scene by its number and ends the running level as won or lost.
//
// The jump goes through the game controller, as every level start does: the saved level
// becomes the number minus one and the level restarts, so the level it jumps to starts on the
// first touch and ends as any level does. It takes only numbers of level scenes (1 to the
// number of levels) and refuses while a level is loading; a refused jump says why in the log.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>

namespace engine::ui {
class Button;
class InputField;
} // namespace engine::ui

namespace engine {
class GameObject;
}

namespace game {

class QAConsole : public engine::Component {
  public:
    // Wires the buttons.
    void Awake() override;

    void Toggle();
    void Jump();
    // Ends the running level, won (with the landing zone's multiplier, or 1 without one) or lost.
    void EndLevel(bool won);
    bool isOpenNow() const { return isOpen; }

    // The field's text as a whole number; anything else reads as 0.
    static int ParseNumber(const std::string& text);

    engine::Ref<engine::ui::Button> showQAConsoleButton;
    engine::Ref<engine::GameObject> qaPanel;
    engine::Ref<engine::ui::InputField> levelInputField;
    engine::Ref<engine::ui::Button> loadLevelButton;
    engine::Ref<engine::ui::Button> winLevelButton;
    engine::Ref<engine::ui::Button> loseLevelButton;

  private:
    void SetOpen(bool open);
    // Why the console cannot act now, if it cannot.
    static std::optional<std::string> Busy();

    bool isOpen = false;
};

} // namespace game
