/*
 * Both SetProgress overloads and the two reset methods end in one fill tween on the bar's image,
 * and without an image nothing starts.
 */
#include "game/ui/ProgressBar.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace game {

void ProgressBar::SetProgress(float progress) {
    engine::ui::Image* image = bar.Get();
    if (!image) return;
    // Two live tweens would both write the same image's fill, so the old one goes first.
    fill_.Kill();
    fill_ = engine::tween::Fill(*image, progress, kFillTime, {.ease = engine::tween::Ease::Flash});
}

void ProgressBar::SetProgress(int current, int count) {
    SetProgress(count > 0 ? static_cast<float>(current) / static_cast<float>(count) : 0.0f);
}

void ProgressBar::Reset() {
    SetProgress(0.0f);
}

void ProgressBar::InitInternal() {
    SetProgress(0.0f);
}

} // namespace game
