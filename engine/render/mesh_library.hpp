#pragma once
// The meshes a frame can refer to: the built-in primitives and any mesh a game adds.
// Ids stay valid for the library's life; the renderer uploads each mesh once, when first drawn.

#include <cstdint>
#include <vector>

#include "engine/render/mesh_data.hpp"
#include "engine/render/primitive_meshes.hpp"

namespace engine::render {

struct MeshId {
    std::uint32_t value = 0;  // 0 is no mesh
    friend bool operator==(MeshId, MeshId) = default;
    friend auto operator<=>(MeshId, MeshId) = default;
};

// The id of a built-in primitive, the same in every library.
constexpr MeshId BuiltinMesh(MeshKind kind) {
    return MeshId{static_cast<std::uint32_t>(kind) + 1};
}

class MeshLibrary {
public:
    MeshLibrary();  // holds every built-in primitive

    MeshId Add(MeshData mesh);
    // Null for an id this library never gave out.
    const MeshData* Find(MeshId id) const;
    std::size_t Size() const { return meshes_.size(); }

private:
    std::vector<MeshData> meshes_;
};

} // namespace engine::render
