#pragma once
// The sky gradient, drawn after the opaque meshes where they left the far plane.

#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_shaders.hpp"
#include "engine/render/render_frame.hpp"

namespace engine::render::gl {

class SkyPass {
  public:
    // Draws nothing (and returns 0) when the frame has no sky or the program does not build.
    std::size_t Draw(const RenderFrame& frame);

  private:
    LazyProgram program_{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
    VertexArray vao_ = MakeVertexArray(); // the triangle is made from the vertex index alone
};

} // namespace engine::render::gl
