/*
 * Draws blob shadows and particles as instanced quads, repacking each frame's items into plain
 * float structs that are uploaded and drawn with one instanced call a kind. The constructor
 * records both vertex layouts in vertex arrays that share one corner buffer, so a draw only
 * refills its instance buffer and binds its array. Struct fields, attribute locations and shader
 * inputs have to change together. Both kinds alter blending and depth writes, which Draw puts back
 * at the end.
 */
#include "engine/render/gl/billboard_pass.hpp"

#include "engine/render/gl/gl_util.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render::gl {
namespace {

// A unit quad's corners, (-1,-1) to (1,1), as two triangles.
constexpr float kCorners[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

struct Attribute {
    GLuint location;
    GLint size;
    std::size_t offset;
};

// Each pointer refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
// vertex array and the instance buffer must be bound beforehand.
void PointInstances(std::initializer_list<Attribute> attributes, GLsizei stride) {
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride, Offset(a.offset));
        // Divisor 1 steps once an instance, so all six corners of a quad see the same item's
        // values.
        glVertexAttribDivisor(a.location, 1);
    }
}

// Leaves the corner buffer bound, so callers bind their instance buffer after this. Location 0
// keeps the default divisor of 0 and steps with every vertex.
void PointCorners(const Buffer& corners) {
    glBindBuffer(GL_ARRAY_BUFFER, corners.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// Testing without writing lets meshes hide the quads while overlapping quads still blend instead
// of cutting each other out.
void BlendedOverDepth() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    BlendOver();
}

} // namespace

BillboardPass::BillboardPass() {
    glBindBuffer(GL_ARRAY_BUFFER, corners_.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);

    glBindVertexArray(shadowVao_.Get());
    PointCorners(corners_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_.Get());
    PointInstances({{1, 4, offsetof(Shadow, centreRadius)}, {2, 1, offsetof(Shadow, opacity)}},
                   sizeof(Shadow));

    glBindVertexArray(particleVao_.Get());
    PointCorners(corners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_.Get());
    PointInstances({{1, 4, offsetof(Particle, positionSize)},
                    {2, 4, offsetof(Particle, color)},
                    {3, 1, offsetof(Particle, rotation)}},
                   sizeof(Particle));
    glBindVertexArray(0);
}

std::size_t BillboardPass::Draw(const RenderFrame& frame) {
    const Mat4 viewProjection = frame.camera.projection * frame.camera.view;
    const std::size_t draws =
        DrawShadows(frame, viewProjection) + DrawParticles(frame, viewProjection);
    // Runs even when nothing was drawn, so the caller gets the same state either way.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return draws;
}

std::size_t BillboardPass::DrawShadows(const RenderFrame& frame, const Mat4& viewProjection) {
    if (frame.shadows.empty()) return 0;
    const Program* program = shadowProgram_.Get();
    if (!program) return 0;
    // Clearing keeps the vector's capacity, so frames with no more items than before do not
    // allocate.
    shadows_.clear();
    for (const BlobShadow& s : frame.shadows) {
        shadows_.push_back({{s.position.x, s.position.y, s.position.z, s.radius},
                            std::clamp(s.opacity, 0.0f, 1.0f)});
    }
    Upload(shadowBuffer_, GL_ARRAY_BUFFER, shadows_.data(), shadows_.size() * sizeof(Shadow));
    BlendedOverDepth();
    glUseProgram(program->Get());
    glUniformMatrix4fv(Uniform(*program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glBindVertexArray(shadowVao_.Get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size()));
    return 1;
}

std::size_t BillboardPass::DrawParticles(const RenderFrame& frame, const Mat4& viewProjection) {
    if (frame.particles.empty()) return 0;
    const Program* program = particleProgram_.Get();
    if (!program) return 0;
    particles_.clear();
    for (const render::Particle& p : frame.particles) {
        // Particle here is the pass's own upload struct, which hides render::Particle; hence the
        // qualified name in the loop. Rotation goes up in radians: 90 degrees becomes about 1.571.
        Particle d{{p.position.x, p.position.y, p.position.z, p.size},
                   {},
                   glm::radians(p.rotationDegrees)};
        CopyColor(d.color, p.color);
        particles_.push_back(d);
    }
    Upload(particleBuffer_, GL_ARRAY_BUFFER, particles_.data(),
           particles_.size() * sizeof(Particle));
    BlendedOverDepth();
    glUseProgram(program->Get());
    glUniformMatrix4fv(Uniform(*program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    // The view matrix's rows are the camera's axes in world space.
    const Mat4& v = frame.camera.view;
    // v[column][row], so fixing the row and walking the columns reads one axis. This holds for a
    // view of rotation and translation, where the transpose of the 3x3 part is its inverse.
    const Vec3 right{v[0][0], v[1][0], v[2][0]};
    const Vec3 up{v[0][1], v[1][1], v[2][1]};
    glUniform3fv(Uniform(*program, "uCameraRight"), 1, glm::value_ptr(right));
    glUniform3fv(Uniform(*program, "uCameraUp"), 1, glm::value_ptr(up));
    glBindVertexArray(particleVao_.Get());
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles_.size()));
    return 1;
}

} // namespace engine::render::gl
