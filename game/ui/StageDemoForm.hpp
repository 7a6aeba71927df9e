#pragma once
// A kit form holding one progress bar (not used by the game yet).

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ProgressBar;

class StageDemoForm : public engine::Component {
  public:
    engine::Ref<game::ProgressBar> ProgressBar;

  protected:
    // Not called in the game (kept for the kit): the bar to 0.
    void ShowInternal();
};

} // namespace game
