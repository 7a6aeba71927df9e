// render_demo [--headless] [--frames N] [--screenshot FILE]: draws the demo scene in a window
// (or offscreen), for N frames or until Esc. F1 shows the log console overlay.
#include "demo_frame.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/console/log_console.hpp"
#include "engine/platform/window/console_overlay.hpp"
#include "engine/platform/window/frame_pacer.hpp"
#include "engine/platform/window/window.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/headless_renderer.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    long frames = -1; // until Esc in a window, one frame headless
    // Empty means no picture is wanted; a headless run then gets the Null renderer instead of the
    // Offscreen one.
    std::string screenshot;
};

// Returns nullopt after printing the reason to stderr. When an option is repeated, the later value
// replaces the earlier one.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            o.frames = std::strtol(argv[++i], &end, 10);
            // The two tests work together: "10x" stops at 'x' and fails the first, while an empty
            // argument leaves end on the terminator but yields 0 and fails the second.
            if (*end != '\0' || o.frames < 1) {
                std::fprintf(stderr, "render_demo: --frames needs a whole number above 0\n");
                return std::nullopt;
            }
        } else if (arg == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else {
            // An option that takes a value also lands here when it is the final argument, because
            // its branch requires i + 1 < argc.
            std::fprintf(stderr, "render_demo: unknown or incomplete argument '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

// Exit codes: 0 after a completed run or a quit, 1 when no renderer could be made or the
// screenshot failed, 2 for bad arguments.
int main(int argc, char** argv) {
    using namespace engine;
    const auto options = Parse(argc, argv);
    if (!options) return 2;

    LogConsole console(64);
    console.Add({"Demo", "the log console overlay", "Tools", ConsoleColor::Cyan});
    console.Add({"RewardedVideo", "loaded", "Ads", ConsoleColor::Green});
    console.Add({"Analytics", "start Game Level_1", "Analytics", ConsoleColor::Yellow});

    // Declared before the renderer because locals are destroyed in reverse order, so the window
    // outlives the renderer that draws into it.
    std::unique_ptr<platform::Window> window;
    if (!options->headless) {
        window = platform::Window::Open();
        if (!window) log::Warning("render_demo: no window; running headless");
    }
    std::unique_ptr<render::Renderer> renderer;
    // Tests the window, not options->headless, so a window that failed to open also leads to a
    // headless renderer.
    if (window) {
        renderer = render::GlRenderer::Create();
    } else {
        renderer = render::CreateHeadlessRenderer(options->screenshot.empty()
                                                      ? render::HeadlessKind::Null
                                                      : render::HeadlessKind::Offscreen);
    }
    if (!renderer) return 1;

    platform::FramePacer pacer(60);
    // -1 means no limit. Without --frames a window gives -1 and runs until quit, while a headless
    // run, including the fallback, gives 1 and so always ends.
    const long frames = options->frames > 0 ? options->frames : (window ? -1 : 1);
    int frame = 0;
    for (; frames < 0 || frame < frames; ++frame) {
        if (window) {
            window->PollEvents();
            if (window->Input().QuitRequested()) break;
            if (window->Input().TakeConsoleToggle()) console.ToggleVisible();
            for (const PointerEvent& e : window->Input().Pointer().TakeEvents()) {
                if (e.phase == PointerEvent::Phase::Down) {
                    console.Add({"Pointer",
                                 fmt::format("down at {:.0f}, {:.0f}", e.position.x, e.position.y),
                                 "Input", ConsoleColor::White});
                }
            }
            // A paused pass draws nothing and must not use up a frame: at frame 5, --frame gives 4
            // and the loop's ++frame restores 5. The wait of up to 100 ms keeps the loop from
            // spinning.
            if (window->Input().Paused()) {
                window->WaitEvents(std::chrono::milliseconds(100));
                --frame;
                continue;
            }
        }
        // The size is read again for each frame, so the scene and overlay follow a resized window;
        // headless frames are fixed at 720x1280.
        const int w = window ? window->DrawableWidth() : 720;
        const int h = window ? window->DrawableHeight() : 1280;
        render::RenderFrame f = demo::MakeDemoFrame(w, h, frame);
        platform::AppendConsoleOverlay(console, w, h, f.canvas);
        renderer->Render(f);
        // With frames at 3 this is true at frame 2. It stays false when there is no limit, so a
        // windowed run saves a picture only together with --frames.
        const bool last = frames > 0 && frame + 1 == frames;
        if (last && !options->screenshot.empty() &&
            !render::WriteScreenshot(*renderer, options->screenshot)) {
            return 1;
        }
        // Headless runs skip the pacer and render as fast as they can.
        if (window) {
            window->Present();
            pacer.Wait();
        }
    }
    const auto& stats = renderer->Stats();
    log::Info("render_demo: {} frames, {} draw calls, {} meshes, {} canvas quads in the last",
              stats.frames, stats.drawCalls, stats.meshInstances, stats.canvasQuads);
    return 0;
}
