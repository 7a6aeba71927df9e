#pragma once
// The coarser versions of the curved primitives a library draws while they are small on screen,
// each used only while its silhouette stays within kStandInErrorPixels of the full mesh's.

#include "engine/render/mesh_library.hpp"

#include <vector>

namespace engine::render {

// How far (pixels on screen) a stand-in's surface may stray from the mesh it stands in for.
inline constexpr float kStandInErrorPixels = 1.5f;

struct PrimitiveStandIn {
    MeshData mesh;
    // How far its surface strays from the full primitive's, in bounding radii of the full one.
    float error;
    float BelowPixels() const { return kStandInErrorPixels / error; }
};

// From finest to coarsest; none for the flat-sided kinds.
std::vector<PrimitiveStandIn> PrimitiveStandInsWithErrors(MeshKind kind);
std::vector<StandIn> PrimitiveStandIns(MeshKind kind);

} // namespace engine::render
