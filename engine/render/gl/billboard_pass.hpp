#pragma once
// What is drawn as instanced quads over the meshes, blended, without writing depth: blob
// shadows lying on the ground and particles facing the camera.

#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_shaders.hpp"
#include "engine/render/render_frame.hpp"

#include <vector>

namespace engine::render::gl {

class BillboardPass {
  public:
    BillboardPass();
    // One draw for the shadows and one for the particles, each only when there are some (and
    // its program builds).
    std::size_t Draw(const RenderFrame& frame);

  private:
    struct Shadow {
        float centreRadius[4];
        float opacity;
    };
    struct Particle {
        float positionSize[4];
        float color[4];
        float rotation;
    };

    std::size_t DrawShadows(const RenderFrame& frame, const Mat4& viewProjection);
    std::size_t DrawParticles(const RenderFrame& frame, const Mat4& viewProjection);

    LazyProgram shadowProgram_{"shadow", shaders::kShadowVertex, shaders::kShadowFragment};
    LazyProgram particleProgram_{"particle", shaders::kParticleVertex, shaders::kParticleFragment};
    Buffer corners_ = MakeBuffer();
    Buffer shadowBuffer_ = MakeBuffer();
    Buffer particleBuffer_ = MakeBuffer();
    VertexArray shadowVao_ = MakeVertexArray();
    VertexArray particleVao_ = MakeVertexArray();
    std::vector<Shadow> shadows_;
    std::vector<Particle> particles_;
};

} // namespace engine::render::gl
