/*
 * Draws a frame's opaque meshes with one instanced call per group of instances that share a mesh.
 * Selection first decides which instances are drawn and with which mesh, uploading meshes as it
 * asks for their bounds. The chosen instances are then packed in that order into one buffer, and
 * each group reads its own slice of it. Uploaded meshes stay cached for the life of the pass,
 * while the instance buffer is refilled by each draw that gets that far.
 */
#include "engine/render/gl/mesh_pass.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl/gl_util.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace engine::render::gl {

// Twenty floats without padding: 12 for the rows, 4 for base and 4 for emissive. The size is also
// the attribute stride.
static_assert(sizeof(MeshPass::Instance) == 80);

// The returned pointer stays valid as more meshes are added, because a std::map does not move its
// elements.
const MeshPass::GpuMesh* MeshPass::Mesh(MeshId id) {
    if (auto it = meshes_.find(id.value); it != meshes_.end()) return &it->second;
    const MeshData* data = library_->Find(id);
    // A mesh without indices is treated like an unknown id. The set remembers the id, so the
    // warning is not repeated every frame.
    if (!data || data->indices.empty()) {
        if (unknown_.insert(id.value).second)
            log::Warning("render: no mesh with id {}; not drawn", id.value);
        return nullptr;
    }
    GpuMesh gpu{MakeVertexArray(), MakeBuffer(), MakeBuffer(),
                static_cast<GLsizei>(data->indices.size()), ComputeBounds(*data)};
    glBindVertexArray(gpu.vao.Get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(Vertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, normal)));
    // The vertex array records the index buffer binding, so this must happen while it is bound,
    // and it is unbound before anything else can replace that binding.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
                 data->indices.data(), GL_STATIC_DRAW);
    // Locations 3 to 7 advance once per instance instead of once per vertex. Their pointers are
    // left to Draw(), since they depend on where a group starts in the instance buffer.
    for (GLuint location = 3; location <= 7; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return &meshes_.emplace(id.value, std::move(gpu)).first->second;
}

std::size_t MeshPass::Draw(const RenderFrame& frame, RenderStats& stats,
                           std::size_t batchTriangles) {
    stats.visibleMeshInstances = stats.coarseMeshInstances = 0;
    if (frame.meshes.empty()) return 0;
    SelectMeshes(
        frame, *library_,
        [this](MeshId id) -> const BoundingSphere* {
            // Asking for bounds uploads the mesh on first use, so this needs the GL context too.
            // Null tells the selection that the mesh cannot be drawn.
            const GpuMesh* mesh = Mesh(id);
            return mesh ? &mesh->bounds : nullptr;
        },
        selection_);
    // Set before the program is fetched, so the counts describe the selection even when the
    // program does not build and nothing is drawn.
    stats.visibleMeshInstances = selection_.order.size();
    stats.coarseMeshInstances = selection_.coarse;
    if (selection_.order.empty()) return 0;
    const Program* built = program_.Get();
    if (!built) return 0;
    const Program& program = *built;

    instances_.resize(selection_.order.size());
    for (std::size_t i = 0; i < selection_.order.size(); ++i) {
        const MeshInstance& m = frame.meshes[selection_.order[i]];
        Instance& d = instances_[i];
        // glm indexes column first, so the matrix is transposed into rows here. The x translation,
        // world[3][0], lands in rows[3], where the shader's dot product multiplies it by the
        // position's w of 1.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c)
                d.rows[r * 4 + c] = m.world[c][r];
        }
        // CopyColor writes four floats, so shininess must be stored after it or the colour's alpha
        // would overwrite it. The same goes for specular below.
        CopyColor(d.base, m.material.baseColor);
        d.base[3] = m.material.shininess;
        CopyColor(d.emissive, m.material.emissive);
        d.emissive[3] = m.material.specular;
    }
    Upload(instanceBuffer_, GL_ARRAY_BUFFER, instances_.data(),
           instances_.size() * sizeof(Instance));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(
        GL_CW); // counter-clockwise around the outward normal reads clockwise in a left-handed view
    glUseProgram(program.Get());
    const Mat4 viewProjection = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(Uniform(program, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    // Normalising a zero vector would give NaN and spoil the lighting, so a light without a
    // direction shines straight down.
    const Vec3 direction =
        glm::length(frame.light.direction) > 0 ? glm::normalize(frame.light.direction) : -kUp;
    glUniform3fv(Uniform(program, "uLightDirection"), 1, glm::value_ptr(direction));
    const Color& lc = frame.light.color;
    const Vec3 lightColor = Vec3{lc.r, lc.g, lc.b} * frame.light.intensity;
    glUniform3fv(Uniform(program, "uLightColor"), 1, glm::value_ptr(lightColor));
    const Vec3 ambient{frame.light.ambient.r, frame.light.ambient.g, frame.light.ambient.b};
    glUniform3fv(Uniform(program, "uAmbient"), 1, glm::value_ptr(ambient));
    glUniform3fv(Uniform(program, "uCameraPosition"), 1, glm::value_ptr(frame.camera.position));

    std::size_t draws = 0;
    std::size_t unflushed = 0; // triangles drawn since the last hand-over
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (std::size_t begin = 0; begin < selection_.order.size();) {
        const std::size_t end = selection_.GroupEnd(begin);
        // The order holds indices into frame.meshes, and drawn gives the mesh selected for each.
        // The first entry of a group therefore names the mesh for all of it.
        if (const GpuMesh* mesh = Mesh(selection_.drawn[selection_.order[begin]])) {
            glBindVertexArray(mesh->vao.Get());
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Get());
            // OpenGL 3.3 has no base instance for a draw, so the pointers are moved to the group's
            // first instance instead. A group that begins at 5 starts at byte 400, and its
            // emissive values at 400 + 64 = 464.
            const std::size_t base = begin * sizeof(Instance);
            for (GLuint r = 0; r < 3; ++r) {
                glVertexAttribPointer(3 + r, 4, GL_FLOAT, GL_FALSE, stride,
                                      Offset(base + offsetof(Instance, rows) + r * 16));
            }
            glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + offsetof(Instance, base)));
            glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(base + offsetof(Instance, emissive)));
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - begin));
            ++draws;
            // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles. Groups are not
            // split, so a batch can run past the limit by most of a large group.
            unflushed += static_cast<std::size_t>(mesh->indexCount / 3) * (end - begin);
            if (batchTriangles > 0 && unflushed >= batchTriangles) {
                glFlush();
                unflushed = 0;
            }
        }
        begin = end;
    }
    // Culling is switched off again so that it does not carry over into later draws.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return draws;
}

} // namespace engine::render::gl
