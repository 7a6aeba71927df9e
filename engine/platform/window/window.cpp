#include "engine/platform/window/window.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/native/system_libraries.hpp"

#include <algorithm>
#include <string_view>

namespace engine::platform {
namespace {

// The window's size, shrunk (keeping its shape) to fit the display's usable area.
SDL_Point FitToDisplay(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {width, height};
    const float scale =
        std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                  static_cast<float>(usable.h) * 0.95f / static_cast<float>(height)});
    return {std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(height) * scale))};
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (!native::Sdl2().Loaded()) {
        log::Error("window: cannot open a window: {}", native::Sdl2().Failure());
        return nullptr;
    }
    // Touches stay fingers and clicks stay mouse: PointerInput merges them itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("window: no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a window there is only
    // wanted when asked for by name (SDL_VIDEODRIVER), as tests do.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        log::Error("window: no display to open a window on (only SDL's {} driver)", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Keeps the GL driver loaded for the rest of the process: SDL unloads it with the last GL
    // window, and an unloaded driver's leftovers read as leaks (and cost a reload next time).
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        log::Error("window: no OpenGL library ({})", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24); // the game draws straight into the window
    const SDL_Point size = FitToDisplay(std::max(options.width, 1), std::max(options.height, 1));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!w->window_) {
        log::Error("window: cannot open a window ({})", SDL_GetError());
        return nullptr;
    }
    w->context_.reset(SDL_GL_CreateContext(w->window_.get()));
    if (!w->context_) {
        log::Error("window: no OpenGL 3.3 core context ({})", SDL_GetError());
        return nullptr;
    }
    // Adaptive vsync first, then plain vsync; without either the frame pacer alone paces.
    w->vsync_ =
        options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    w->UpdateSizes();
    log::Info("window: {}x{} pixels, vsync {} ({})", w->drawableWidth_, w->drawableHeight_,
              w->vsync_ ? "on" : "off", driver);
    return w;
}

Window::~Window() {
    context_.reset();
    window_.reset();
    // SDL's video subsystem stays up for the rest of the process: quitting it unloads the GL
    // driver, whose leftovers then read as leaks, and a later window would start it again.
}

void Window::UpdateSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GL_GetDrawableSize(window_.get(), &drawableWidth_, &drawableHeight_);
    scale_.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
    scale_.drawableSize = {static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)};
}

void Window::Handle(const SDL_Event& event) {
    input_.Handle(event, scale_);
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
        UpdateSizes();
    }
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void Window::WaitEvents(std::chrono::milliseconds timeout) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) Handle(event);
    PollEvents();
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace engine::platform
