#pragma once
// A tutorial hint of the interface kit: Play() shows its object and starts its animation, which
// runs until the object is hidden. An item marked playWhenShown plays each time its object is
// shown (the hold-to-move hint, shown by the HUD before each level's first touch).

#include "engine/scene/component.hpp"

namespace game::Vantor::UI {

class TutorialItem : public engine::Component {
  public:
    void OnEnable() override;

    // Activates the item's scene object; each item adds its animation (restarted, never
    // doubled, when it is already playing).
    virtual void Play();

    bool playWhenShown = false;
};

} // namespace game::Vantor::UI
