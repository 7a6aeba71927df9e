#pragma once
// Draws a HeroPicture with a few interface images under its object: a backdrop, the shoulders
// in the suit's colour with the emblem in the trim's, the head with the trim's mask. Showing
// another picture only recolours them.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/meta/HeroPicture.hpp"

#include <string>

namespace engine::ui {
class Image;
}

namespace game {

class HeroPictureView : public engine::Component {
  public:
    void Show(const HeroPicture& picture);
    const HeroPicture& picture() const { return picture_; }

    engine::Ref<engine::ui::Image> backdrop, shoulders, emblem, head, mask;

  private:
    HeroPicture picture_;
};

// A portrait object named `name` filling `parent`, inset by `inset` units, showing `picture`.
// None of its images takes the pointer, so a press reaches the control it sits on.
HeroPictureView& BuildHeroPictureView(engine::GameObject& parent, std::string name,
                                      const HeroPicture& picture, float inset = 0.0f);

} // namespace game
