#pragma once
// An OpenGL context with no window, for headless screenshots and tests: EGL on Mesa's
// surfaceless platform (software rendering when there is no GPU), else EGL's default display.

#include <memory>

namespace engine::render {

enum class GlApi {
    Desktop33, // OpenGL 3.3 core: what the window uses
    Es3,       // OpenGL ES 3.0: what phones have; the renderer keeps to it
};

class OffscreenContext {
  public:
    // Null, with the reason logged, when no such context can be had here.
    static std::unique_ptr<OffscreenContext> Create(GlApi api = GlApi::Desktop33);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes this context current on the calling thread.
    bool MakeCurrent();

  private:
    struct State;
    explicit OffscreenContext(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace engine::render
