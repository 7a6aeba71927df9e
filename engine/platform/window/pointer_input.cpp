/*
 * Merges mouse and fingers into one stream of pointer events, queued by Handle until TakeEvents
 * collects them. The mouse and the first finger share id 0, and whichever holds it shuts the other
 * out until released. The primary position follows each event of that id and also a hovering
 * mouse.
 */
#include "engine/platform/window/pointer_input.hpp"

namespace engine::platform {
namespace {

Vec2 FromWindow(float x, float y, const PointerScale& s) {
    // Window points and drawable pixels differ on high-density displays; the lower bound of 1
    // avoids dividing by a zero window size.
    const Vec2 k = s.drawableSize / glm::max(s.windowSize, Vec2{1.0f});
    // The half aims at the middle of the point: at scale 2 in a window 100 high, y 99 becomes (100
    // - 99 - 0.5) * 2 = 1.
    return {(x + 0.5f) * k.x, (s.windowSize.y - y - 0.5f) * k.y};
}

// SDL gives finger positions as fractions of the window with y down, hence the flip.
Vec2 FromNormalised(float x, float y, const PointerScale& s) {
    return {x * s.drawableSize.x, (1.0f - y) * s.drawableSize.y};
}

} // namespace

void PointerInput::Emit(PointerEvent::Phase phase, int id, Vec2 position) {
    if (id == kPrimaryFinger) primaryPosition_ = position;
    events_.push_back({phase, id, position});
}

std::optional<int> PointerInput::PointerOfFinger(SDL_FingerID finger) const {
    for (const auto& [id, f] : fingers_) {
        if (f == finger) return id;
    }
    return std::nullopt;
}

int PointerInput::FreePointerId(bool primaryFree) const {
    if (primaryFree) return kPrimaryFinger;
    // Takes the lowest free id from 1 up: with 1 and 3 held the next finger gets 2. Id 0 is passed
    // over even if free, because another pointer is still down.
    int id = 1;
    while (fingers_.contains(id))
        ++id;
    return id;
}

bool PointerInput::Handle(const SDL_Event& event, const PointerScale& scale) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches that SDL also reports as mouse clicks arrive as fingers already.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return true;
        const Vec2 p = FromWindow(static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y), scale);
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Drops a repeated press, a release whose press was ignored, and clicks while a finger is
        // the primary pointer.
        if (down == mouseDown_ || fingers_.contains(kPrimaryFinger)) return true;
        mouseDown_ = down;
        Emit(down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, kPrimaryFinger, p);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID || fingers_.contains(kPrimaryFinger))
            return true;
        const Vec2 p = FromWindow(static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y), scale);
        if (mouseDown_) {
            Emit(PointerEvent::Phase::Move, kPrimaryFinger, p);
        } else {
            primaryPosition_ = p; // hovering: no event, but the position follows
        }
        return true;
    }
    case SDL_FINGERDOWN: {
        // A finger already tracked is ignored, so it never holds two ids.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || PointerOfFinger(event.tfinger.fingerId))
            return true;
        const int id = FreePointerId(!mouseDown_ && fingers_.empty());
        fingers_.emplace(id, event.tfinger.fingerId);
        Emit(PointerEvent::Phase::Down, id,
             FromNormalised(event.tfinger.x, event.tfinger.y, scale));
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const auto id = PointerOfFinger(event.tfinger.fingerId);
        // A finger whose press was not taken has no id, so its moves and release are dropped.
        if (!id) return true;
        const Vec2 p = FromNormalised(event.tfinger.x, event.tfinger.y, scale);
        if (event.type == SDL_FINGERUP) {
            // Frees the id for a later finger; those still down keep theirs, so none is promoted
            // to primary.
            fingers_.erase(*id);
            Emit(PointerEvent::Phase::Up, *id, p);
        } else {
            Emit(PointerEvent::Phase::Move, *id, p);
        }
        return true;
    }
    default:
        return false;
    }
}

std::vector<PointerEvent> PointerInput::TakeEvents() {
    // Hands over the queue and leaves an empty one, so each event is delivered once.
    return std::exchange(events_, {});
}

} // namespace engine::platform
