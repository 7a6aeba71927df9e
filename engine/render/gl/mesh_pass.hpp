#pragma once
// The opaque meshes: each mesh uploaded once when first drawn, then one instanced draw per
// mesh in use, lit by the frame's directional light and ambient light, handed to the driver in
// batches where that lets it work in parallel (driver_traits.hpp).

#include "engine/render/frustum.hpp"
#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_shaders.hpp"
#include "engine/render/mesh_selection.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/renderer.hpp"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine::render::gl {

class MeshPass {
  public:
    explicit MeshPass(std::shared_ptr<const MeshLibrary> library) : library_(std::move(library)) {}

    // Returns the draw calls made (none when the program does not build); fills the stats' visible
    // and coarse counts. Flushes each time about `batchTriangles` triangles have been drawn; 0
    // never.
    std::size_t Draw(const RenderFrame& frame, RenderStats& stats, std::size_t batchTriangles);

    // Per-instance data, as the mesh vertex shader reads it.
    struct Instance {
        float rows[12];    // the world matrix's top three rows
        float base[4];     // rgb, shininess
        float emissive[4]; // rgb, highlight strength
    };

  private:
    struct GpuMesh {
        VertexArray vao;
        Buffer vertices;
        Buffer indices;
        GLsizei indexCount = 0;
        BoundingSphere bounds;
    };

    // Uploads on first use; null (warned once) for an id the library does not know.
    const GpuMesh* Mesh(MeshId id);

    LazyProgram program_{"mesh", shaders::kMeshVertex, shaders::kMeshFragment};
    std::shared_ptr<const MeshLibrary> library_;
    std::map<std::uint32_t, GpuMesh> meshes_;
    std::set<std::uint32_t> unknown_;
    Buffer instanceBuffer_ = MakeBuffer();
    MeshSelection selection_;
    std::vector<Instance> instances_;
};

} // namespace engine::render::gl
