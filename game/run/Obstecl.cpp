/*
 * Hides the layouts and sinks the obstacle at the start, then shows one layout and tweens the
 * obstacle up when a side is chosen. Start has to run before a side is set, since it records the
 * place to rise to.
 */
#include "game/run/Obstecl.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "game/run/OBSTCLMover.hpp"

namespace game {

namespace {
void Hide(const engine::Ref<engine::GameObject>& layout) {
    if (engine::GameObject* o = layout.Get()) o->SetActive(false);
}
} // namespace

bool Obstecl::Slides() const {
    return GetComponent<OBSTCLMover>() != nullptr;
}

void Obstecl::Start() {
    Hide(Left);
    Hide(Right);
    Hide(Current);
    // The slide already drives the local position of such an obstacle, so it is neither sunk here
    // nor raised in SetZone.
    if (Slides()) return;
    startPos = transform().localPosition();
    // A place at y 2 starts at y -8.
    transform().SetLocalPosition(startPos - engine::Vec3{0.0f, kSinkDepth, 0.0f});
}

void Obstecl::SetLeftZone() {
    if (engine::GameObject* left = Left.Get()) SetZone(*left);
}

void Obstecl::SetRightZone() {
    if (engine::GameObject* right = Right.Get()) SetZone(*right);
}

void Obstecl::SetZone(engine::GameObject& shown) {
    // One missing layout cancels the switch before anything has changed.
    if (!Left || !Right || !Current) return;
    Hide(Left);
    Hide(Right);
    Hide(Current);
    // Comes after the three hides, because the layout to show is one of those just hidden.
    shown.SetActive(true);
    if (!Slides())
        engine::tween::LocalMove(transform(), startPos, kRiseTime,
                                 {.ease = engine::tween::Ease::OutBounce});
}

} // namespace game
