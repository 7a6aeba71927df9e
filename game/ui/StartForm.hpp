#pragma once
// A kit form that shows the level number for a moment (not used by the game yet).

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class StartForm : public engine::Component {
  public:
    engine::Ref<engine::GameObject> levelPanel;
    engine::Ref<engine::ui::Text> levelText;
    float textShowTime = 1.0f;

  protected:
    // Not called in the game (kept for the kit): shows the level panel.
    void InitInternal();
    // Not called in the game (kept for the kit): the saved level number, then the panel hides
    // after textShowTime seconds.
    void ShowInternal();
};

} // namespace game
