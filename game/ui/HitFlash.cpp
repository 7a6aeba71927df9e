/*
 * Shows the overlay at peak opacity and tweens it clear, keeping the tween in fade_ so that a new
 * flash or the component's end can stop it.
 */
#include "game/ui/HitFlash.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace game {

void HitFlash::Awake() {
    instance_.Claim(*this);
}

void HitFlash::OnDestroy() {
    // The completion callback captures this, so the tween must not outlive the component.
    fade_.Kill();
}

void HitFlash::Flash() {
    engine::ui::Image* image = overlay.Get();
    if (!image) return;
    // Killed first, or the old fade could go on lowering the alpha and hide the overlay during the
    // new flash.
    fade_.Kill();
    image->SetAlpha(kPeak);
    image->gameObject().SetActive(true);
    // Real time: a knock during slow motion flashes as briefly as any other.
    fade_ = engine::tween::Fade(
                *image, 0.0f, kFade,
                {.ease = engine::tween::Ease::OutQuad, .time = engine::tween::TimeSource::Real})
                .OnComplete([this] {
                    if (engine::ui::Image* shown = overlay.Get())
                        shown->gameObject().SetActive(false);
                });
}

bool HitFlash::IsFlashing() const {
    const engine::ui::Image* image = overlay.Get();
    return image && image->gameObject().activeSelf() && image->alpha() > 0.0f;
}

} // namespace game
