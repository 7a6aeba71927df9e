/*
 * Animates a hand's scale towards 0.9 and a circle's alpha towards 1 side by side, both restarted
 * by a repeating Step. The two do not depend on each other, so either reference may be empty.
 */
#include "game/ui/Tutorial_TapToPlay.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/CoroutineTemplate.hpp"

namespace game::Vantor::UI {

void Tutorial_TapToPlay::Play() {
    TutorialItem::Play();
    StopAllRoutines();
    // Step names just the target alpha of 1, so the start is set here; a fade that was cut short
    // could have left the circle partly visible.
    if (engine::ui::Image* c = circle.Get()) c->SetColor(engine::Color::White().WithAlpha(0.0f));
    CoroutineTemplate::RepeatCoroutine(*this, 2 * moveTime + interval, [this](int) { Step(); });
}

void Tutorial_TapToPlay::Step() {
    const auto curve = CoroutineTemplate::EaseInOutCurve();
    if (engine::ui::RectTransform* h = hand.Get())
        CoroutineTemplate::ScaleTo(
            *this, h->gameObject(), {0.9f, 0.9f, 0.9f}, moveTime, CoroutineTemplate::All, {},
            CoroutineTemplate::Settings(false, 0.0f, true, false, 0.0f, curve));
    // The shares 0.35 and 0.65 add up to one moveTime, the time given to the hand's scaling, so
    // changing one means changing the other.
    if (engine::ui::Image* c = circle.Get())
        CoroutineTemplate::ChangeAlpha(
            *this, 0.35f * moveTime, *c, 1.0f, {},
            CoroutineTemplate::Settings(false, 0.65f * moveTime, true, false, 0.0f, curve));
}

} // namespace game::Vantor::UI
