#pragma once
// The sky gradient, drawn after the opaque meshes where they left the far plane.

#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/render_frame.hpp"

#include <optional>

namespace engine::render::gl {

class SkyPass {
  public:
    static std::optional<SkyPass> Create();
    // Draws nothing (and returns 0) when the frame has no sky.
    std::size_t Draw(const RenderFrame& frame);

  private:
    explicit SkyPass(Program program) : program_(std::move(program)) {}
    Program program_;
    VertexArray vao_ = MakeVertexArray(); // the triangle is made from the vertex index alone
};

} // namespace engine::render::gl
