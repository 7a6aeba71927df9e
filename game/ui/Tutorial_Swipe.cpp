/*
 * Moves and fades a hand with two chained lerps of moveTime / 2 each. They fill the repeat time of
 * moveTime exactly, so one swipe follows another without a rest, and lengthening either half would
 * make swipes overlap.
 */
#include "game/ui/Tutorial_Swipe.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/CoroutineTemplate.hpp"

namespace game::Vantor::UI {

void Tutorial_Swipe::Play() {
    TutorialItem::Play();
    // Ends the loop of an earlier Play, which would otherwise drive the same hand as well.
    StopAllRoutines();
    CoroutineTemplate::RepeatCoroutine(*this, moveTime, [this](int) { Step(); });
}

void Tutorial_Swipe::Step() {
    engine::ui::Image* image = hand.Get();
    if (!image) return;
    engine::Ref<engine::ui::Image> target(image);
    // Sets pivot and alpha in one call so that movement and fade stay in step, and does nothing
    // once the image is gone.
    const auto show = [target](float pivotX, float alpha) {
        engine::ui::Image* i = target.Get();
        if (!i) return;
        engine::ui::RectOf(i->gameObject()).SetPivot({pivotX, 0.5f});
        i->SetAlpha(alpha);
    };
    const CoroutineTemplate::Settings eased(false, 0.0f, false, false, 0.0f,
                                            CoroutineTemplate::EaseInOutCurve());
    // One value drives both: 1 gives pivot 0.5 and alpha 1, 0.4 gives 0.2 and 0.4, and 0 gives 0
    // and 0.
    CoroutineTemplate::LerpCoroutine(
        *this, moveTime / 2, 1.0f, 0.0f, [show](float v) { show(0.5f * v, v); }, {}, eased, true)
        ->Then(CoroutineTemplate::LerpCoroutine(
            *this, moveTime / 2, 0.0f, 1.0f, [show](float v) { show(0.5f + 0.5f * v, 1.0f - v); },
            {}, eased, false));
}

} // namespace game::Vantor::UI
