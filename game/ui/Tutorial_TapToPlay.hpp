#pragma once
// The tap hint: the hand presses down and up while a circle flashes under the finger.

#include "engine/core/ref.hpp"
#include "game/ui/TutorialItem.hpp"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace game::Vantor::UI {

class Tutorial_TapToPlay : public TutorialItem {
  public:
    void Play() override;
    void Step();

    engine::Ref<engine::ui::RectTransform> hand;
    engine::Ref<engine::ui::Image> circle;
    float moveTime = 0.4f;
    float interval = 0.6f;
};

} // namespace game::Vantor::UI
