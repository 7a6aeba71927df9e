#pragma once
// A push button: a release over the button that took the press clicks it, when it is usable
// at that moment. onClick handlers are wired by the scene; copies of a button start without.

#include "engine/events/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class Button final : public Cloneable<Button, Selectable>, public IPointerClickHandler {
  public:
    Button() = default;
    Button(const Button& other) : Cloneable(other) {}

    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Raises onClick if the button is usable; true when it did.
    bool Press();
};

} // namespace engine::ui
