#pragma once
// Checks the mesh tests share: sound indices and faces, closed surfaces, and how far one
// surface strays from another.

#include "engine/render/mesh_data.hpp"

namespace engine::render::testing_support {

// Indices in range, unit normals, no degenerate triangles, faces wound around their normals.
void ExpectSoundFaces(const MeshData& mesh);
// Welding equal positions, each edge of a closed surface is used once in each direction.
void ExpectClosed(const MeshData& mesh);
// The furthest a point of either surface lies from the other, sampled across every triangle.
float SurfaceDistance(const MeshData& a, const MeshData& b);

} // namespace engine::render::testing_support
