/*
 * Builds a frame's picture through the scene renderer's collecting event, which JoinOverlays uses
 * to append the ad overlay and the console.
 */
#include "frame_view.hpp"

#include "ad_overlay_view.hpp"
#include "engine/platform/window/console_overlay.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "session.hpp"

namespace app {

engine::EventToken JoinOverlays(engine::render::SceneRenderer& scenes,
                                const engine::SimulatedAdNetwork& ads,
                                const engine::LogConsole& console) {
    // Both are held by reference and must outlive the subscription. The console is appended after
    // the ads.
    return scenes.collecting.Add([&ads, &console](engine::render::RenderFrame& frame) {
        AppendAdOverlay(ads, frame.width, frame.height, frame.canvas);
        engine::platform::AppendConsoleOverlay(console, frame.width, frame.height, frame.canvas);
    });
}

// Adds no overlays itself: they come in through Collect while JoinOverlays' token is held.
engine::render::RenderFrame ComposeFrame(Session& session, int width, int height) {
    engine::render::RenderFrame frame;
    session.runtime().Module<engine::render::SceneRenderer>().Collect(frame, width, height);
    return frame;
}

} // namespace app
