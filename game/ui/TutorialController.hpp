#pragma once
// The tutorial runner: hides its items, leaves the first level start alone (it plays nothing),
// and at the first level end of each launch, won or lost, records its tutorial as passed.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace game {

namespace Vantor::UI {
class TutorialItem;
}

class TutorialController : public engine::Component {
  public:
    void Start() override;

    std::vector<engine::Ref<Vantor::UI::TutorialItem>> tutorialItems;
    int currentTutorialNumber = 0;

  private:
    void ShowTutorial(int levelNumber);
    void Pass(bool won);

    engine::Subscriptions showing_;
    engine::Subscriptions passing_;
};

} // namespace game
