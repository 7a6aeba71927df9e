#pragma once
// The picture of one frame: the scenes and canvases as the scene renderer collects them, then
// the ad network's banner and full-screen ad, then the log console when it is visible. The
// overlays join every frame the scene renderer collects, so the window's frames (drawn at the
// render step) and a headless screenshot show the same.

#include "engine/events/event.hpp"
#include "engine/render/render_frame.hpp"

namespace engine {
class LogConsole;
class SimulatedAdNetwork;
namespace render {
class SceneRenderer;
}
} // namespace engine

namespace app {

class Session;

// Adds the ad overlay and the console to every frame `scenes` collects; the token removes them.
engine::EventToken JoinOverlays(engine::render::SceneRenderer& scenes,
                                const engine::SimulatedAdNetwork& ads,
                                const engine::LogConsole& console);

// The frame as of now, for a target of this size.
engine::render::RenderFrame ComposeFrame(Session& session, int width, int height);

} // namespace app
