#pragma once
// The hold-to-move hint: the hand presses, sweeps left and right (its horizontal pivot runs
// 0.5 -> 0 -> 1 -> 0.5, so the sweep is the hand rectangle's width) and lets go, again and
// again.

#include "engine/core/ref.hpp"
#include "game/ui/TutorialItem.hpp"

namespace engine::ui {
class RectTransform;
}

namespace game::Vantor::UI {

class Tutorial_HoldToMove : public TutorialItem {
  public:
    void Play() override;

    // One press-sweep-release, and the time from one to the next.
    void Step();
    float Period() const { return 2 * moveTime + 2 * pressTime + interval; }

    engine::Ref<engine::ui::RectTransform> hand;
    float moveTime = 1.0f;
    float pressTime = 0.25f;
    float interval = 0.3f;
};

} // namespace game::Vantor::UI
