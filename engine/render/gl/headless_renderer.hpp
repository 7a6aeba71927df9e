#pragma once
// The renderer of a run without a window: OpenGL in an offscreen context when one can be had
// (so --screenshot works headless), the null renderer otherwise.

#include "engine/render/gl/gl_renderer.hpp"

#include <memory>

namespace engine::render {

enum class HeadlessKind {
    Null,      // never touch OpenGL: the fastest, for runs that need no pixels
    Offscreen, // OpenGL when possible, with a clear message and the null renderer otherwise
};

std::unique_ptr<Renderer> CreateHeadlessRenderer(HeadlessKind kind, GlRendererOptions options = {});

} // namespace engine::render
