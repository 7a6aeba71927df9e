#pragma once
// A small runner scene as a render frame: sky, track, hero, gates, pickups, particles and a
// HUD, moving with the frame number. What the smoke test looks at until the game draws itself.

#include "engine/render/render_frame.hpp"

namespace demo {

engine::render::RenderFrame MakeDemoFrame(int width, int height, int frameNumber);

} // namespace demo
