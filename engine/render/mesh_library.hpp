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

// Below this radius on screen (pixels) a stand-in added without a size of its own is drawn.
inline constexpr float kCoarseBelowPixels = 24.0f;

// A simpler mesh drawn in place of another while the original's bounding sphere is under
// `belowPixels` in radius on screen: far down the track a mesh costs a fraction of its vertices.
struct StandIn {
    MeshData mesh;
    float belowPixels = kCoarseBelowPixels;
};

class MeshLibrary {
  public:
    MeshLibrary(); // holds every built-in primitive, the curved ones with their stand-ins

    MeshId Add(MeshData mesh);
    // Adds a mesh with one stand-in for when it is under kCoarseBelowPixels on screen.
    MeshId Add(MeshData mesh, MeshData coarse);
    // Adds a mesh with stand-ins for ever smaller sizes (kept in that order whatever order they
    // come in). A stand-in without triangles or without a size above 0 is dropped, with a
    // warning: the mesh itself then draws at that size.
    MeshId Add(MeshData mesh, std::vector<StandIn> standIns);
    // Null for an id this library never gave out.
    const MeshData* Find(MeshId id) const;
    // The first (finest) stand-in of a mesh, or the mesh itself when it has none.
    MeshId Coarse(MeshId id) const;
    // What to draw for a mesh whose bounding sphere is `pixels` in radius on screen: the
    // coarsest stand-in made for that size, or the mesh itself.
    MeshId ForSize(MeshId id, float pixels) const;
    std::size_t Size() const { return meshes_.size(); }

  private:
    struct Level {
        MeshId mesh;
        float belowPixels;
    };
    const std::vector<Level>* LevelsOf(MeshId id) const;

    std::vector<MeshData> meshes_;
    std::vector<std::vector<Level>> levels_; // by id - 1: its stand-ins, largest size first
};

} // namespace engine::render
