#pragma once
// The testers' frames-per-second label: counts the frames of one second, shows the count,
// waits 1.5 s and counts again.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "game/core/MonoSingletons.hpp"

namespace engine::ui {
class Text;
}

namespace game {

class FPSCounter : public MonoSingletons<FPSCounter> {
  public:
    static constexpr float kPause = 1.5f;

    void Start() override;

    engine::Ref<engine::ui::Text> counterText;
    float FPS = 0.0f;

  private:
    engine::Routine Count();
};

} // namespace game
