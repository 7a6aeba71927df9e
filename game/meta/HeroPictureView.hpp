#pragma once
// Draws a HeroPicture under its object as the interface's head-and-shoulders portrait of that
// hero in that skin (game/ui/HeroPortrait), the same card the HUD and the win screen show.
// Showing another picture only swaps the image's sprite.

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

    engine::Ref<engine::ui::Image> image;

  private:
    HeroPicture picture_;
};

// A portrait object named `name` filling `parent`, inset by `inset` units, showing `picture`.
// Its image takes no pointer, so a press reaches the control it sits on.
HeroPictureView& BuildHeroPictureView(engine::GameObject& parent, std::string name,
                                      const HeroPicture& picture, float inset = 0.0f);

} // namespace game
