#pragma once
// The picture of one frame: the scenes and canvases as the scene renderer collects them, then
// the ad network's banner and full-screen ad, then the log console when it is visible.

#include "engine/render/render_frame.hpp"

namespace app {

class Session;

engine::render::RenderFrame ComposeFrame(Session& session, int width, int height);

} // namespace app
