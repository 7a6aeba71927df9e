/*
 * Animates a hand by chaining five lerps with Then, and a repeating routine starts the chain again
 * every Period. The chain must fit into the Period or two would move the hand at once. With the
 * default times it lasts 0.25 + 0.5 + 1 + 0.5 + 0.25 = 2.5 s of a 2.8 s period, which leaves the
 * 0.3 s interval as a rest.
 */
#include "game/ui/Tutorial_HoldToMove.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/CoroutineTemplate.hpp"

namespace game::Vantor::UI {

void Tutorial_HoldToMove::Play() {
    TutorialItem::Play();
    // Play can be called while the hint is running; without this a second loop would join the
    // first.
    StopAllRoutines();
    CoroutineTemplate::RepeatCoroutine(*this, Period(), [this](int) { Step(); });
}

void Tutorial_HoldToMove::Step() {
    engine::ui::RectTransform* rect = hand.Get();
    if (!rect) return;
    // The lambdas run in later frames, so they hold a reference and check it each time instead of
    // keeping the raw pointer.
    engine::Ref<engine::ui::RectTransform> target(rect);
    const auto scale = [target](float s) {
        if (auto* r = target.Get()) r->transform().SetLocalScale({s, s, s});
    };
    const auto pivotX = [target](float x) {
        if (auto* r = target.Get()) r->SetPivot({x, 0.5f});
    };
    const CoroutineTemplate::Settings eased(false, 0.0f, false, false, 0.0f,
                                            CoroutineTemplate::EaseInOutCurve());
    // Starts from the current scale, since a Play that cut the last chain short may have left the
    // hand at 0.8.
    const float from = rect->transform().localScale().x;
    // The middle sweep covers twice the pivot range of the outer two in twice the time, so the
    // average speed stays the same.
    CoroutineTemplate::LerpCoroutine(*this, pressTime, from, 0.8f, scale, {}, std::nullopt, true)
        ->Then(CoroutineTemplate::LerpCoroutine(*this, moveTime / 2, 0.5f, 0.0f, pivotX, {}, eased,
                                                false))
        ->Then(
            CoroutineTemplate::LerpCoroutine(*this, moveTime, 0.0f, 1.0f, pivotX, {}, eased, false))
        ->Then(CoroutineTemplate::LerpCoroutine(*this, moveTime / 2, 1.0f, 0.5f, pivotX, {}, eased,
                                                false))
        ->Then(CoroutineTemplate::LerpCoroutine(*this, pressTime, 0.8f, 1.0f, scale, {},
                                                std::nullopt, false));
}

} // namespace game::Vantor::UI
