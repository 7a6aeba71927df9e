/*
 * Fills the background left by the opaque meshes with one screen-covering triangle, whose colours
 * come from the frame's sky. It tests depth but does not write it.
 */
#include "engine/render/gl/sky_pass.hpp"

#include "engine/render/gl/gl_util.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace engine::render::gl {

std::size_t SkyPass::Draw(const RenderFrame& frame) {
    if (!frame.sky) return 0;
    const Program* built = program_.Get();
    if (!built) return 0;
    const Program& program = *built;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL); // only where the depth is still the cleared far plane
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(program.Get());
    // Lets the shader turn screen corners back into world positions and so find the view rays.
    const Mat4 inverse = glm::inverse(frame.camera.projection * frame.camera.view);
    glUniformMatrix4fv(Uniform(program, "uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    const auto rgb = [](const Color& c) { return Vec3{c.r, c.g, c.b}; };
    glUniform3fv(Uniform(program, "uTop"), 1, glm::value_ptr(rgb(frame.sky->top)));
    glUniform3fv(Uniform(program, "uHorizon"), 1, glm::value_ptr(rgb(frame.sky->horizon)));
    glUniform3fv(Uniform(program, "uBottom"), 1, glm::value_ptr(rgb(frame.sky->bottom)));
    glBindVertexArray(vao_.Get());
    // Indices 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3), which enclose the whole
    // screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also applies to glClear, so leaving it off would keep a later depth clear
    // from working.
    glDepthMask(GL_TRUE);
    return 1;
}

} // namespace engine::render::gl
