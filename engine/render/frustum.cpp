/*
 * Reduces a mesh to a bounding sphere, carries that sphere into the world and tests it against six
 * planes cut from a view-projection matrix, all on plain values with no shared state.
 */
#include "engine/render/frustum.hpp"

#include <algorithm>

namespace engine::render {

BoundingSphere ComputeBounds(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 lo = mesh.vertices[0].position;
    Vec3 hi = lo;
    for (const Vertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    BoundingSphere s{(lo + hi) * 0.5f, 0.0f};
    for (const Vertex& v : mesh.vertices)
        s.radius = std::max(s.radius, glm::length(v.position - s.center));
    return s;
}

BoundingSphere Transform(const BoundingSphere& local, const Mat4& world) {
    // The largest axis scale wins: with scales 1, 2 and 3 a radius of 2 becomes 6, so an unevenly
    // stretched mesh still fits.
    const float scale = std::max(
        {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    return {Vec3(world * Vec4(local.center, 1.0f)), local.radius * scale};
}

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // glm indexes by column first, so m[c][i] over the four columns gathers row i. Clip x >= -w
    // then reads as row 3 + row 0 >= 0.
    const auto row = [&](int i) { return Vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    Frustum f;
    f.planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                 row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vec4& p : f.planes_) {
        // Unit normals turn the plane value into a distance that can be compared with a radius.
        const float length = glm::length(Vec3(p));
        if (length > 0.0f) p /= length;
    }
    return f;
}

bool Frustum::Intersects(const BoundingSphere& sphere) const {
    for (const Vec4& p : planes_) {
        // A centre 0.5 outside with radius 1 gives -0.5, which is not below -1, so the sphere is
        // kept.
        if (glm::dot(Vec3(p), sphere.center) + p.w < -sphere.radius) return false;
    }
    return true;
}

} // namespace engine::render
