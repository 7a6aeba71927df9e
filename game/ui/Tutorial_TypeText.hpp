#pragma once
// The typing hint: the label's text appears one character at a time.

#include "engine/core/ref.hpp"
#include "game/ui/TutorialItem.hpp"

#include <string>

namespace engine::ui {
class Text;
}

namespace game::Vantor::UI {

enum class TimeType { TimeForEachChar = 0, FullTime = 1 };

class Tutorial_TypeText : public TutorialItem {
  public:
    void Play() override;

    engine::Ref<engine::ui::Text> text;
    float time = 0.05f;
    TimeType timeType = TimeType::TimeForEachChar;

  private:
    std::string full_;    // the text being typed
    bool typing_ = false; // a Play is still typing full_
};

} // namespace game::Vantor::UI
