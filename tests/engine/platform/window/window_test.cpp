// A real window through SDL's offscreen driver (no display needed): context, drawing, reading
// back, presenting and polling.
#include "engine/platform/window/window.hpp"
#include "engine/render/gl/gl_renderer.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(Window, OpensWithAContextTheRendererDrawsInto) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = 180;
    options.height = 320;
    auto window = Window::Open(options);
    if (!window) GTEST_SKIP() << "SDL's offscreen driver has no OpenGL context here";
    EXPECT_GT(window->DrawableWidth(), 0);
    EXPECT_GT(window->DrawableHeight(), 0);

    auto renderer = render::GlRenderer::Create();
    ASSERT_NE(renderer, nullptr);
    render::RenderFrame frame;
    frame.width = window->DrawableWidth();
    frame.height = window->DrawableHeight();
    frame.clearColor = Color::Rgb(0, 128, 255);
    renderer->Render(frame);
    window->Present();
    window->PollEvents();
    const auto image = renderer->CaptureLastFrame();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, frame.width);
    EXPECT_EQ(image->Get(1, 1), Color::Rgb(0, 128, 255));
    EXPECT_FALSE(window->Input().QuitRequested());
    EXPECT_FALSE(window->Input().Paused());
    renderer.reset(); // before its context goes with the window
}

} // namespace
} // namespace engine::platform
