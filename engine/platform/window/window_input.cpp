/*
 * Sorts each SDL event into state that the frame loop reads later. Pointer events go to pointer_
 * first, and an event it claims goes no further; the rest set flags. Paused() ORs four flags that
 * are set and cleared by separate events, so regaining focus does not unpause a window that is
 * still hidden. The quit flag stays set, while the resize and console flags last until their Take
 * calls reset them.
 */
#include "engine/platform/window/window_input.hpp"

namespace engine::platform {

void WindowInput::Handle(const SDL_Event& event, const PointerScale& scale) {
    if (pointer_.Handle(event, scale)) return;
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_KEYDOWN:
        // Holding F1 sends repeats, which would flip the overlay on and off. Two real presses
        // before one TakeConsoleToggle() cancel out.
        if (event.key.repeat != 0) break;
        if (event.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
        if (event.key.keysym.sym == SDLK_F1) consoleToggle_ = !consoleToggle_;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        background_ = true;
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            resized_ = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace engine::platform
