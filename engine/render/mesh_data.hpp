#pragma once
// A triangle mesh on the CPU: what the primitive builders make and the renderer uploads.
// Triangles wind counter-clockwise around their outward normal (right-hand rule on positions).

#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace engine::render {

struct Vertex {
    Vec3 position{};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace engine::render
