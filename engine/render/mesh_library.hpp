#pragma once
// The meshes a frame can refer to: the built-in primitives and any mesh a game adds.
// Ids stay valid for the library's life; the renderer uploads each mesh once, when first drawn.

#include "engine/render/mesh_data.hpp"
#include "engine/render/primitive_meshes.hpp"

#include <cstdint>
#include <vector>

namespace engine::render {

struct MeshId {
    std::uint32_t value = 0; // 0 is no mesh
    friend bool operator==(MeshId, MeshId) = default;
    friend auto operator<=>(MeshId, MeshId) = default;
};

// The id of a built-in primitive, the same in every library.
constexpr MeshId BuiltinMesh(MeshKind kind) {
    return MeshId{static_cast<std::uint32_t>(kind) + 1};
}

// A mesh may have a coarse stand-in that the renderer draws when the mesh covers only a few
// pixels: curved primitives far down the track cost a fraction of their vertices.
class MeshLibrary {
  public:
    MeshLibrary(); // holds every built-in primitive, the curved ones with coarse stand-ins

    MeshId Add(MeshData mesh);
    // Adds a mesh with a coarse stand-in for when it is small on screen.
    MeshId Add(MeshData mesh, MeshData coarse);
    // Null for an id this library never gave out.
    const MeshData* Find(MeshId id) const;
    // The coarse stand-in of a mesh, or the mesh itself when it has none.
    MeshId Coarse(MeshId id) const;
    std::size_t Size() const { return meshes_.size(); }

  private:
    std::vector<MeshData> meshes_;
    std::vector<MeshId> coarse_; // by id - 1; 0 when none
};

} // namespace engine::render
