#pragma once
// A "Loading..." label whose dots count up once a second (at dotsSpeed 1) while its object is
// active.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

class LoadingScreen : public engine::Component {
  public:
    void Update() override;

    // The label's text at a time: loadingText and floor((time x dotsSpeed) mod 4) dots.
    static std::string TextAt(const std::string& loadingText, double time, float dotsSpeed);

    engine::Ref<engine::ui::Text> loadingTMP;
    std::string loadingText = "Loading";
    float dotsSpeed = 1.0f;
};

} // namespace game
