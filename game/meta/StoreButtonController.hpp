#pragma once
// The store's row of seven hero buttons, in store order (Duskren, Gromak, Balgrim, Korvath,
// Tessaro, Mirelle, Nyssra): the selected hero's button stands raised (local y -125), an
// unlocked hero's lower (-155), a locked hero's lowest (-175) with its lock shown, and cannot be
// pressed. The selected button cannot be pressed either: its hero is already shown.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class StoreButtonController : public engine::Component {
  public:
    static constexpr float kSelectedY = -125.0f;
    static constexpr float kAvailableY = -155.0f;
    static constexpr float kLockedY = -175.0f;
    static constexpr float kMoveSeconds = 0.5f;

    void Start() override;

    // A hero button's click, with its store position.
    void OnActivateNewCharacter(int characterNum);

    std::vector<engine::Ref<engine::ui::Button>> Buttons; // seven, in store order
    // Each button's lock badge, shown while its hero is locked (same order; may be empty).
    std::vector<engine::Ref<engine::GameObject>> Locks;
    int currentCharacter = 0;

  private:
    static bool IsAvailable(int storePosition);
    void Move(int storePosition, float y);
    void SetInteractable(int storePosition, bool on);
    // An unselected button: raised a little and usable when its hero is unlocked, else lowest
    // and unusable.
    void Deselect(int storePosition);
};

} // namespace game
