#include "window_loop.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/devices/devices.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/window/frame_pacer.hpp"
#include "engine/platform/window/window.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render_scene/render_stage.hpp"
#include "engine/ui/interface.hpp"
#include "recorder.hpp"
#include "session.hpp"

#include <chrono>

namespace app {

int RunWindowLoop(Session& session, engine::platform::Window& window, RunControl& control,
                  const std::optional<std::filesystem::path>& screenshot, Recorder* recorder) {
    // Straight into the window: a copy from a framebuffer of the renderer's own would cost a
    // software driver as much as the first frame's interface.
    engine::render::GlRendererOptions options;
    options.drawIntoBoundFramebuffer = true;
    auto renderer = engine::render::GlRenderer::Create(options);
    if (!renderer) {
        engine::log::Error("no OpenGL renderer for the window");
        return 1;
    }
    engine::Runtime& rt = session.runtime();
    engine::ui::Interface& ui = session.ui();
    engine::platform::FramePacer pacer(rt.time().TargetFrameRate());
    // Each frame is drawn at the runtime's render step, before the end-of-frame waits and
    // before the scenes that finish loading in that frame, whose components start first.
    window.MakeCurrent();
    const engine::render::RenderStage drawing(rt, *renderer, [&window] {
        return engine::render::TargetSize{window.DrawableWidth(), window.DrawableHeight()};
    });

    bool devicesOpen = false;
    std::optional<engine::render::Image> shown; // the last frame, read before the swap loses it
    while (true) {
        window.PollEvents();
        auto& input = window.Input();
        if (input.QuitRequested()) break;
        if (input.TakeConsoleToggle()) session.services().console().ToggleVisible();
        const int w = window.DrawableWidth();
        const int h = window.DrawableHeight();
        ui.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        // A full-screen ad takes them in the interface, as it takes a script's.
        for (const engine::PointerEvent& e : input.Pointer().TakeEvents()) {
            if (recorder) recorder->Pointer(e, ui.screenSize());
            ui.QueuePointer(e);
        }
        rt.NotifyPaused(input.Paused()); // a save still waiting is written as the game pauses
        if (input.Paused()) {
            window.WaitEvents(std::chrono::milliseconds(100));
            continue;
        }
        if (!control.BeforeFrame()) break;
        window.MakeCurrent();
        rt.Step();
        control.AfterFrame();
        if (screenshot) shown = renderer->CaptureLastFrame();
        window.Present();
        if (!devicesOpen) {
            // Opening the sound device and the vibration motors (SDL2_mixer, the sound server,
            // the input devices) takes a while: it waits for the first frame, so the player
            // sees the game meanwhile. An effect of that first frame is not heard.
            engine::log::Debug("window: first frame shown");
            engine::platform::OpenDevices(session.services());
            devicesOpen = true;
        }
        pacer.SetTargetFrameRate(rt.time().TargetFrameRate());
        pacer.Wait();
    }
    if (screenshot && !control.failed() && control.frames() > 0)
        return engine::render::WriteScreenshot(shown, renderer->Name(), *screenshot) ? 0 : 1;
    return 0;
}

} // namespace app
