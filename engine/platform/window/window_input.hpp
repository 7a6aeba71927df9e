#pragma once
// Everything a window reports in a frame: pointer events, the tester keys (Esc quits, F1
// toggles the log console overlay), closing, and whether the game should pause because the
// window is minimised, hidden, unfocused or the app is in the background.

#include "engine/platform/window/pointer_input.hpp"

#include <SDL.h>
#include <utility>

namespace engine::platform {

class WindowInput {
  public:
    void Handle(const SDL_Event& event, const PointerScale& scale);

    PointerInput& Pointer() { return pointer_; }
    const PointerInput& Pointer() const { return pointer_; }

    bool QuitRequested() const { return quit_; }
    // Whether F1 asked, since the last call, to flip the log console's visibility.
    bool TakeConsoleToggle() { return std::exchange(consoleToggle_, false); }
    bool Paused() const { return minimized_ || hidden_ || unfocused_ || background_; }
    // The drawable changed size (resize or display change) since the last call.
    bool TakeResized() { return std::exchange(resized_, false); }

  private:
    PointerInput pointer_;
    bool quit_ = false;
    bool consoleToggle_ = false;
    bool minimized_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;
    bool background_ = false;
    bool resized_ = false;
};

} // namespace engine::platform
