#pragma once
// A full-screen panel that fades in and out through its canvas group (the win and lose
// screens). Show activates the panel and fades it to 1; Hide fades it to 0 and then
// deactivates it. Either one stops the other's fade (and every routine of the panel) and goes
// on from the alpha it finds.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class CanvasGroupUI : public engine::Component {
  public:
    // Fetches the panel's canvas group.
    void Awake() override;

    virtual void Show();
    virtual void Hide();
    // Fades the panel out without what closing it does (a level started some other way).
    virtual void Dismiss() { CanvasGroupUI::Hide(); }

    float fadeTime = 0.2f;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};

} // namespace game
