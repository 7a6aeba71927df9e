#pragma once
// Touch input: turns the presses, drags and releases that land on the full-screen interface
// element carrying this component into game events. Presses on buttons and panels above the
// element never reach it. A release ends with a four-way swipe when the pointer moved.

#include "engine/camera/camera.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

#include <functional>

namespace game {

class InputSystem : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler,
                    public engine::ui::IDragHandler {
  public:
    enum class SwipeDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

    // Callbacks that answer a bool on each press; the answers are not used.
    class InputTouchCallbacks {
      public:
        explicit InputTouchCallbacks(const InputSystem* owner) : event_(owner, "OnInputTouch") {}

        engine::EventToken Add(std::function<bool()> callback,
                               const engine::Object* owner = nullptr);
        void Remove(engine::EventToken token) { event_.Remove(token); }
        bool Empty() const { return event_.Empty(); }

      private:
        friend class InputSystem;
        TracedEvent<> event_;
    };

    // The first InputSystem created; nothing once it is destroyed.
    static InputSystem* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;

    // Compares the recorded press and release positions and raises at most one OnSwipe.
    void Swipe();

    OwnedEvent<InputSystem> OnTouch{this, "OnTouch"};
    OwnedEvent<InputSystem> OnRelease{this, "OnRelease"};
    OwnedEvent<InputSystem, SwipeDirection> OnSwipe{this, "OnSwipe"};
    OwnedEvent<InputSystem, engine::Vec2> OnDragAction{this, "OnDragAction", EventTrace::PerFrame};
    InputTouchCallbacks OnInputTouch{this};

    engine::Vec3 startTouchPosition() const { return _startTouchPosition; }
    engine::Vec3 endTouchPosition() const { return _endTouchPosition; }

  private:
    engine::Vec3 RecordPosition();

    static inline InstanceSlot<InputSystem, InstancePolicy::KeepFirst> instance_;

    // Taken on the first frame (and again while there is none). Without a camera a position is
    // the screen position at depth 0: x right, y up, as a camera looking along +z sees it.
    engine::Ref<engine::camera::Camera> _mainCamera;
    engine::Vec3 _startTouchPosition{0.0f};
    engine::Vec3 _endTouchPosition{0.0f};
};

} // namespace game
