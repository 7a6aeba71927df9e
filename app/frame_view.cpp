#include "frame_view.hpp"

#include "ad_overlay_view.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/window/console_overlay.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "session.hpp"

namespace app {

engine::render::RenderFrame ComposeFrame(Session& session, int width, int height) {
    engine::render::RenderFrame frame;
    session.runtime().Module<engine::render::SceneRenderer>().Collect(frame, width, height);
    AppendAdOverlay(session.ads(), width, height, frame.canvas);
    engine::platform::AppendConsoleOverlay(session.services().console(), width, height,
                                           frame.canvas);
    return frame;
}

} // namespace app
