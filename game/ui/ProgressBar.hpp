#pragma once
// A bar whose image fills to the progress given (the fight, health and enemy bars): each new
// value is tweened in over 0.15 s with the flash ease, replacing a fill still on its way.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine::ui {
class Image;
}

namespace game {

class ProgressBar : public engine::Component {
  public:
    static constexpr float kFillTime = 0.15f;

    void SetProgress(float progress);
    // current / count in floating point; a count of 0 or less reads as no progress.
    void SetProgress(int current, int count);
    // Not called in the game (kept for the kit).
    void Reset();

    engine::Ref<engine::ui::Image> bar;

  protected:
    // Not called in the game (kept for the kit).
    void InitInternal();

  private:
    engine::tween::Tween fill_;
};

} // namespace game
