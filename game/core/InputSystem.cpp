/*
 * Turns pointer callbacks into game events: a press raises OnTouch and then OnInputTouch, a drag
 * passes on its delta, and a release raises OnRelease and then at most one OnSwipe. Press and
 * release each store a position, and Swipe compares the two.
 */
#include "game/core/InputSystem.hpp"

#include "engine/core/ref.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

#include <cmath>

namespace game {

namespace {} // namespace

engine::EventToken InputSystem::InputTouchCallbacks::Add(std::function<bool()> callback,
                                                         const engine::Object* owner) {
    // An empty callback is not added and yields a default token; for the others the bool result is
    // discarded.
    if (!callback) return {};
    return event_.Add([callback = std::move(callback)] { (void)callback(); }, owner);
}

void InputSystem::Awake() {
    instance_.Claim(*this);
}

void InputSystem::Start() {
    _mainCamera = engine::camera::Camera::Main(runtime());
}

void InputSystem::OnPointerDown(const engine::ui::PointerEventData&) {
    OnTouch.Raise();
    OnInputTouch.event_.Raise();
    _startTouchPosition = RecordPosition();
}

void InputSystem::OnDrag(const engine::ui::PointerEventData& data) {
    OnDragAction.Raise(data.delta);
}

void InputSystem::OnPointerUp(const engine::ui::PointerEventData&) {
    OnRelease.Raise();
    _endTouchPosition = RecordPosition();
    Swipe();
}

// The longer axis decides: dx = 3, dy = -1 gives Right. Equal lengths, including no movement,
// raise nothing; there is no minimum length.
void InputSystem::Swipe() {
    const float dx = _endTouchPosition.x - _startTouchPosition.x;
    const float dy = _endTouchPosition.y - _startTouchPosition.y;
    const float ax = std::abs(dx);
    const float ay = std::abs(dy);
    if (dx > 0.0f && ax > ay)
        OnSwipe.Raise(SwipeDirection::Right);
    else if (dx < 0.0f && ax > ay)
        OnSwipe.Raise(SwipeDirection::Left);
    else if (dy > 0.0f && ax < ay)
        OnSwipe.Raise(SwipeDirection::Up);
    else if (dy < 0.0f && ax < ay)
        OnSwipe.Raise(SwipeDirection::Down);
}

// The platform's primary pointer, not the event's own position, at the near clip plane.
engine::Vec3 InputSystem::RecordPosition() {
    const auto& ui = runtime().Module<engine::ui::Interface>();
    const engine::Vec2 screen = ui.pointerPosition();
    // Looks the camera up again while the reference is empty; if there is still none, raw screen
    // coordinates with z = 0 are returned.
    if (!_mainCamera) _mainCamera = engine::camera::Camera::Main(runtime());
    if (const engine::camera::Camera* camera = _mainCamera.Get())
        return camera->ScreenToWorldPointAtNearPlane(screen, ui.screenSize());
    return {screen.x, screen.y, 0.0f};
}

} // namespace game
