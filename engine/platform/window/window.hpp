#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, portrait 720x1280 by default (shrunk
// to fit smaller displays), resizable and high-DPI aware. It owns SDL's video subsystem for
// its life, so there is at most one window.

#include "engine/platform/window/window_input.hpp"

#include <SDL.h>
#include <chrono>
#include <memory>
#include <string>

namespace engine::platform {

struct WindowOptions {
    std::string title = "suitup";
    int width = 720; // window coordinates (points)
    int height = 1280;
    bool vsync = true;
    bool hidden = false; // for tools that render without showing anything
};

class Window {
  public:
    // Null, with a clear message, when there is no display or no OpenGL 3.3 context. SDL's
    // offscreen driver counts as a display only when SDL_VIDEODRIVER names it.
    static std::unique_ptr<Window> Open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event into Input().
    void PollEvents();
    // Sleeps until an event arrives or the timeout passes, then polls; for paused frames.
    void WaitEvents(std::chrono::milliseconds timeout);

    WindowInput& Input() { return input_; }
    const WindowInput& Input() const { return input_; }

    // The GL drawable in pixels: the size of frames and of canvas coordinates.
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    bool VsyncActive() const { return vsync_; }

    void MakeCurrent();
    void Present();

  private:
    struct SdlWindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct GlContextDeleter {
        void operator()(void* c) const { SDL_GL_DeleteContext(c); }
    };

    Window() = default;
    void Handle(const SDL_Event& event);
    void UpdateSizes();

    std::unique_ptr<SDL_Window, SdlWindowDeleter> window_;
    std::unique_ptr<void, GlContextDeleter> context_;
    WindowInput input_;
    PointerScale scale_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool vsync_ = false;
};

} // namespace engine::platform
