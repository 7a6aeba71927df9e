#pragma once
// A row of stars (a kit form the game does not use yet): the first `count` show the star,
// the others its background.

#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class StarsUI : public engine::Component {
  public:
    void SetCount(int count);

    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Sprite starIcon;
    engine::Sprite starBackgroundIcon;
};

} // namespace game
