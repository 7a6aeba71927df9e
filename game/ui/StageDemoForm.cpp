/*
 * Starts the bar's fill towards 0, or does nothing when no bar is set.
 */
#include "game/ui/StageDemoForm.hpp"

#include "game/ui/ProgressBar.hpp"

namespace game {

void StageDemoForm::ShowInternal() {
    if (game::ProgressBar* bar = ProgressBar.Get()) bar->SetProgress(0.0f);
}

} // namespace game
