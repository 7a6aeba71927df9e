#pragma once
// The swipe hint: the hand fades out towards the left and comes back fading in from the right,
// once every moveTime.

#include "engine/core/ref.hpp"
#include "game/ui/TutorialItem.hpp"

namespace engine::ui {
class Image;
}

namespace game::Vantor::UI {

class Tutorial_Swipe : public TutorialItem {
  public:
    void Play() override;
    void Step();

    engine::Ref<engine::ui::Image> hand;
    float moveTime = 1.0f;
};

} // namespace game::Vantor::UI
