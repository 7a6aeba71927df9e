#pragma once
// Raises the first hero button of the store's row to the selected place (local y -125) in
// 0.5 s. Nothing calls it yet; it holds the row's buttons for a move of the whole row.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine::ui {
class Button;
}

namespace game {

class StoreButtonsMover : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Button>> CharacterButtons;

  private:
    void move();
};

} // namespace game
