#pragma once
// What the camera can see, for skipping meshes off screen before they cost vertex work.

#include "engine/core/math.hpp"
#include "engine/render/mesh_data.hpp"

#include <array>

namespace engine::render {

struct BoundingSphere {
    Vec3 center{};
    float radius = 0.0f;
};

// A sphere around every vertex (centred on the box of the positions).
BoundingSphere ComputeBounds(const MeshData& mesh);
// The sphere around a mesh placed by `world` (rotation, scale and translation).
BoundingSphere Transform(const BoundingSphere& local, const Mat4& world);

class Frustum {
  public:
    // From a world-to-clip matrix with clip depth -1..1 (OpenGL's convention).
    static Frustum FromViewProjection(const Mat4& viewProjection);

    // False only when the sphere is wholly outside one of the six planes.
    bool Intersects(const BoundingSphere& sphere) const;

  private:
    std::array<Vec4, 6> planes_{}; // inward normals (xyz, unit length) and offsets (w)
};

} // namespace engine::render
